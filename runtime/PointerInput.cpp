// Pointer input: the target under a point, button states and press sounds, and clicks that rise from
// the target through its parents.
#include "runtime/PlayerImpl.h"

namespace rt {

InteractiveObject* Player::targetAt(Point stagePoint) {
    DisplayObject* hit = stage_->hitObject(stagePoint);
    // The target is the nearest mouse-enabled interactive object, unless an ancestor keeps its children
    // from being targets.
    InteractiveObject* target = nullptr;
    for (DisplayObject* o = hit; o; o = o->parent()) {
        auto* io = dynamic_cast<InteractiveObject*>(o);
        if (io && io->mouseEnabled && !target) target = io;
        auto* container = dynamic_cast<DisplayObjectContainer*>(o);
        if (container && o != hit && !container->mouseChildren) target = container;
    }
    return target ? target : stage_.get();
}

namespace {

// What a pointer event does to a button: its next state and whether the press sound plays. A touch goes
// over and down at once, so the press sound plays on Press alone; sliding back onto a held button
// shows it down again without a second click sound.
struct Transition {
    ButtonState next;
    bool pressSound;
};

Transition transition(ButtonState now, ButtonEvent e) {
    switch (e) {
        case ButtonEvent::Press:
            return {Down, true};
        case ButtonEvent::DragOut:
            return {Up, false};
        case ButtonEvent::DragIn:
            return {Down, false};
        case ButtonEvent::Release:
            return {Up, false};
        case ButtonEvent::RollOver:
            return {now == Up ? Over : now, false};
        case ButtonEvent::RollOut:
            return {now == Over ? Up : now, false};
    }
    return {now, false};
}

}  // namespace

void Player::Impl::buttonEvent(DisplayObject* obj, ButtonEvent e) {
    auto* b = dynamic_cast<SimpleButton*>(obj);
    if (!b) return;
    Transition t = transition(b->state_, e);
    b->state_ = t.next;
    if (t.pressSound)
        if (auto* def = b->buttonDef(); def && def->pressSound) p.startSound(def->pressSound, 1);
}

void Player::pointerDown(Point pt) {
    Impl::makeCurrent(this);
    InteractiveObject* t = targetAt(pt);
    impl_->pressed = t->weak_from_this();
    impl_->buttonEvent(t, ButtonEvent::Press);
}

void Player::pointerMove(Point pt) {
    Impl::makeCurrent(this);
    InteractiveObject* t = targetAt(pt);
    if (auto pressed = impl_->pressed.lock()) {
        auto* button = dynamic_cast<SimpleButton*>(pressed.get());
        bool over = pressed.get() == t;
        if (button && over != (button->state() == Down))
            impl_->buttonEvent(button, over ? ButtonEvent::DragIn : ButtonEvent::DragOut);
        return;
    }
    auto hovered = impl_->hovered.lock();
    if (hovered.get() != t && hovered) impl_->buttonEvent(hovered.get(), ButtonEvent::RollOut);
    impl_->buttonEvent(t, ButtonEvent::RollOver);  // also after a click, while the pointer stays on it
    impl_->hovered = t->weak_from_this();
}

void Player::pointerUp(Point pt) {
    Impl::makeCurrent(this);
    InteractiveObject* t = targetAt(pt);
    auto pressed = impl_->pressed.lock();
    impl_->pressed.reset();
    if (!pressed) return;
    impl_->buttonEvent(pressed.get(), ButtonEvent::Release);
    if (pressed.get() == t && pressed->isOnStage()) impl_->dispatchClick(*pressed, pt);
}

void Player::Impl::dispatchClick(DisplayObject& target, Point stagePoint) {
    MouseEvent e(MouseEvent::CLICK);
    e.target = &target;
    e.stageX = stagePoint.x;
    e.stageY = stagePoint.y;
    // The click rises from the target through its parents; keep them alive while handlers run.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = &target; o; o = o->parent()) chain.push_back(o->shared_from_this());
    for (auto& o : chain) {
        e.currentTarget = o.get();
        o->dispatchEventHere(e);
    }
}

}  // namespace rt
