#pragma once
// A still drawing on the display list: a shape, a morph shape at its ratio, static text or a bitmap.
#include "runtime/DisplayObject.h"

namespace rt {

// A still drawing: a shape, a morph shape at its ratio, static text or a bitmap.
class Graphic : public DisplayObject {
  public:
    Graphic() : DisplayObject(DisplayKind::Graphic) {}
    Rect localBounds() const override;
    bool hitsSelf(Point local) const override;
};

}  // namespace rt
