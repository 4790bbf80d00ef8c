#pragma once
// The stage: the root of the display list, holding the main timeline.
#include "runtime/DisplayObjectContainer.h"

namespace rt {

class Stage : public DisplayObjectContainer {
  public:
    Stage() : DisplayObjectContainer(DisplayKind::Stage) {}
    int stageWidth = 320, stageHeight = 480;
    // The stage catches every point, so a touch on empty stage targets the stage itself.
    DisplayObject* hitObject(Point local) override;
};

}  // namespace rt
