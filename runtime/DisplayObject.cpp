/*
 * Shared behaviour of display objects. Position setters also flag the object as moved by script,
 * scales are read from the matrix, and a placement's state is copied in. Walks up the parent chain
 * find the root clip, the stage, and the concatenated matrix and colour transform.
 */
#include "runtime/DisplayObject.h"

#include <cmath>

#include "runtime/MovieClip.h"
#include "runtime/Player.h"
#include "runtime/Stage.h"

namespace rt {

void DisplayObject::set_x(double v) {
    matrix_.tx = toTwips(v);
    transformedByScript_ = true;
}

void DisplayObject::set_y(double v) {
    matrix_.ty = toTwips(v);
    transformedByScript_ = true;
}

double DisplayObject::scaleX() const { return std::sqrt(matrix_.a * matrix_.a + matrix_.b * matrix_.b); }
double DisplayObject::scaleY() const { return std::sqrt(matrix_.c * matrix_.c + matrix_.d * matrix_.d); }

void DisplayObject::takePlacement(int depth, const DepthState& s) {
    depth_ = depth;
    name_ = s.name;
    matrix_ = s.matrix;
    colorTransform_ = s.colorTransform;
    ratio_ = s.ratio;
    clipDepth_ = s.clipDepth;
    placedFrame_ = s.placedOn;
}

void DisplayObject::callListener(const Listener& listener, Event& e) {
    // With a player, the listener runs through runEntry; without one it is called directly.
    if (player_)
        player_->runEntry([&] { listener(e); });
    else
        listener(e);
}

MovieClip* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_ && o->parent_->kind() != DisplayKind::Stage) o = o->parent_;
    if (!o->parent_) return nullptr;  // not on the stage
    return dynamic_cast<MovieClip*>(o);
}

Stage* DisplayObject::stage() {
    DisplayObject* o = this;
    while (o && o->kind() != DisplayKind::Stage) o = o->parent_;
    return static_cast<Stage*>(o);
}

LoaderInfo* DisplayObject::loaderInfo() { return player_ ? &player_->loaderInfo() : nullptr; }

bool DisplayObject::isOnStage() { return stage() != nullptr; }

Affine DisplayObject::concatenatedMatrix() const {
    // The stage's own matrix is left out and the loop stops below it, so the result maps into
    // stage coordinates. The colour transform below, in contrast, includes every ancestor.
    Affine m = kind_ == DisplayKind::Stage ? Affine{} : matrix_.toAffine();
    for (const DisplayObject* p = parent_; p && p->kind() != DisplayKind::Stage; p = p->parent_)
        m = p->matrix_.toAffine() * m;
    return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform c = colorTransform_;
    for (const DisplayObject* p = parent_; p; p = p->parent_) c = p->colorTransform_ * c;
    return c;
}

DisplayObject* DisplayObject::hitObject(Point local) { return hitsSelf(local) ? this : nullptr; }

}  // namespace rt
