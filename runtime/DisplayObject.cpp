#include "runtime/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "runtime/MovieClip.h"
#include "runtime/Player.h"

namespace rt {

// ---- DisplayObject ---------------------------------------------------------------------------------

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

void DisplayObject::set_scaleX(double v) {
    double s = scaleX();
    if (s == 0) {
        matrix_.a = v;
        matrix_.b = 0;
    } else {
        matrix_.a *= v / s;
        matrix_.b *= v / s;
    }
    transformedByScript_ = true;
}

void DisplayObject::set_scaleY(double v) {
    double s = scaleY();
    if (s == 0) {
        matrix_.d = v;
        matrix_.c = 0;
    } else {
        matrix_.c *= v / s;
        matrix_.d *= v / s;
    }
    transformedByScript_ = true;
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

// ---- Graphic ---------------------------------------------------------------------------------------

Rect Graphic::localBounds() const {
    if (!definition_) return Rect::empty();
    if (auto* s = std::get_if<ShapeDef>(definition_)) return s->bounds();
    if (auto* m = std::get_if<MorphShapeDef>(definition_)) return m->bounds();
    if (auto* t = std::get_if<TextDef>(definition_)) return t->bounds;
    if (auto* b = std::get_if<BitmapDef>(definition_)) return {0, 0, double(b->width), double(b->height)};
    return Rect::empty();
}

bool Graphic::hitsSelf(Point p) const {
    if (!definition_) return false;
    if (auto* s = std::get_if<ShapeDef>(definition_)) {
        for (auto& rec : s->records) {
            if (rec.fill.kind != Fill::Kind::None && rec.path.contains(p, rec.evenOdd)) return true;
            if (rec.stroke && rec.path.nearOutline(p, rec.stroke->width)) return true;
        }
        return !s->svgAsset.empty() && s->svgBox.contains(p);
    }
    if (auto* m = std::get_if<MorphShapeDef>(definition_)) return m->start.contains(p);
    return localBounds().contains(p);
}

// ---- TextField -------------------------------------------------------------------------------------

const EditTextDef* TextField::format() const {
    return definition_ ? std::get_if<EditTextDef>(definition_) : nullptr;
}

Rect TextField::localBounds() const {
    auto* f = format();
    return f ? f->box : Rect::empty();
}

// ---- DisplayObjectContainer ------------------------------------------------------------------------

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
    for (auto& c : children_) r.include(c->matrix_.toAffine().apply(c->localBounds()));
    return r;
}

DisplayObject* DisplayObjectContainer::hitObject(Point local) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& c = **it;
        if (c.clipDepth_ > 0) continue;  // a mask is never a target itself
        Point p = c.matrix_.toAffine().inverted().apply(local);
        if (DisplayObject* hit = c.hitObject(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::placeAt(int depth, std::shared_ptr<DisplayObject> child) {
    removeAt(depth);
    child->parent_ = this;
    child->depth_ = depth;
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

// ---- SimpleButton ----------------------------------------------------------------------------------

namespace {
int stateIndex(ButtonState s) {
    switch (s) {
        case Up: return 0;
        case Over: return 1;
        case Down: return 2;
        default: return 3;
    }
}
}  // namespace

const std::vector<std::shared_ptr<DisplayObject>>& SimpleButton::childrenFor(ButtonState s) const {
    return states_[stateIndex(s)];
}

const std::vector<std::shared_ptr<DisplayObject>>& SimpleButton::stateChildren() const {
    return childrenFor(state_);
}

const ButtonDef* SimpleButton::buttonDef() const {
    return definition_ ? std::get_if<ButtonDef>(definition_) : nullptr;
}

Rect SimpleButton::localBounds() const {
    Rect r = Rect::empty();
    for (auto& c : childrenFor(Up)) r.include(c->matrix().toAffine().apply(c->localBounds()));
    return r;
}

bool SimpleButton::hitsSelf(Point local) const {
    for (auto& c : childrenFor(Hit)) {
        Point p = c->matrix().toAffine().inverted().apply(local);
        if (c->hitObject(p)) return true;
    }
    return false;
}

// ---- Stage -----------------------------------------------------------------------------------------

DisplayObject* Stage::hitObject(Point local) {
    DisplayObject* hit = DisplayObjectContainer::hitObject(local);
    return hit ? hit : this;
}

}  // namespace rt
