#include "runtime/SimpleButton.h"

namespace rt {

namespace {
int stateIndex(ButtonState s) {
    switch (s) {
        case Up:
            return 0;
        case Over:
            return 1;
        case Down:
            return 2;
        default:
            return 3;
    }
}
}  // namespace

// A touch goes over and down at once, so the press sound plays on Press alone; sliding back onto a held
// button shows it down again without a second click sound, and sliding off a held button shows it up.
CharacterId SimpleButton::handle(ButtonEvent e) {
    switch (e) {
        case ButtonEvent::Press:
            state_ = Down;
            if (const ButtonDef* def = buttonDef()) return def->pressSound;
            return 0;
        case ButtonEvent::DragOut:
            if (state_ == Down) state_ = Up;
            return 0;
        case ButtonEvent::DragIn:
            state_ = Down;
            return 0;
        case ButtonEvent::Release:
            state_ = Up;
            return 0;
        case ButtonEvent::RollOver:
            if (state_ == Up) state_ = Over;
            return 0;
        case ButtonEvent::RollOut:
            if (state_ == Over) state_ = Up;
            return 0;
    }
    return 0;
}

const std::vector<std::shared_ptr<DisplayObject>>& SimpleButton::childrenFor(ButtonState s) const {
    return states_[stateIndex(s)];
}

const std::vector<std::shared_ptr<DisplayObject>>& SimpleButton::stateChildren() const {
    return childrenFor(state_);
}

void SimpleButton::addToState(ButtonState s, std::shared_ptr<DisplayObject> child) {
    states_[stateIndex(s)].push_back(std::move(child));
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

}  // namespace rt
