/*
 * A point on no child hits the stage itself, never null.
 */
#include "runtime/Stage.h"

namespace rt {

DisplayObject* Stage::hitObject(Point local) {
    DisplayObject* hit = DisplayObjectContainer::hitObject(local);
    return hit ? hit : this;
}

}  // namespace rt
