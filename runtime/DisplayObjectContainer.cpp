/*
 * Keeps a container's children sorted by depth, back to front, and answers lookups, bounds and hit
 * tests over them. placeAt always clears the depth through removeAt before inserting, so a depth
 * keeps at most one child and childRemoved hears of each child taken off; hitObject walks front to
 * back so the topmost child wins.
 */
#include "runtime/DisplayObjectContainer.h"

#include <algorithm>

namespace rt {

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAtDepth(int depth) const {
    for (auto& c : children_)
        if (c->depth_ == depth) return c;
    return nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Rect DisplayObjectContainer::localBounds() const {
    Rect r = Rect::empty();
    // Each child's bounds are mapped by its own matrix into this container's coordinates; an empty
    // child adds nothing.
    for (auto& c : children_) r.include(c->matrix_.toAffine().apply(c->localBounds()));
    return r;
}

DisplayObject* DisplayObjectContainer::hitObject(Point local) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& c = **it;
        if (c.clipDepth_ > 0) continue;  // a mask is never a target itself
        // A singular child matrix inverts to all zeros, sending every point to the child's origin.
        Point p = c.matrix_.toAffine().inverted().apply(local);
        if (DisplayObject* hit = c.hitObject(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::placeAt(int depth, std::shared_ptr<DisplayObject> child) {
    removeAt(depth);
    child->parent_ = this;
    child->depth_ = depth;
    // For example, with children at depths 1 and 5, placing at 3 inserts between them, keeping the
    // vector sorted.
    auto pos = std::upper_bound(children_.begin(), children_.end(), depth,
                                [](int d, const std::shared_ptr<DisplayObject>& c) { return d < c->depth_; });
    children_.insert(pos, std::move(child));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeAt(int depth) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if ((*it)->depth_ != depth) continue;
        auto child = *it;
        children_.erase(it);
        child->parent_ = nullptr;
        childRemoved(*child);
        return child;
    }
    return nullptr;
}

}  // namespace rt
