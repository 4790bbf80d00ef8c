#pragma once
// A display object holding children ordered by depth.
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
  public:
    using InteractiveObject::InteractiveObject;
    // Children ordered by depth, back to front.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    std::shared_ptr<DisplayObject> childAtDepth(int depth) const;
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    int numChildren() const { return int(children_.size()); }
    Rect localBounds() const override;
    DisplayObject* hitObject(Point local) override;
    bool mouseChildren = true;

    // Puts `child` at `depth`, replacing whatever stood there.
    void placeAt(int depth, std::shared_ptr<DisplayObject> child);
    // Takes the child at `depth` off the list; returns it (null if none).
    std::shared_ptr<DisplayObject> removeAt(int depth);

  protected:
    virtual void childRemoved(DisplayObject&) {}
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace rt
