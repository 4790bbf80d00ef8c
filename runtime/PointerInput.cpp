// Pointer input: the target under a point, the pointer events a button is told of (the button keeps its
// own state table and names its press sound), and clicks that rise from the target through its parents.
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

void Player::Impl::buttonEvent(DisplayObject* obj, ButtonEvent e) {
    auto* b = dynamic_cast<SimpleButton*>(obj);
    if (!b) return;
    if (CharacterId sound = b->handle(e)) p.startSound(sound, 1);
}

void Player::pointerDown(Point pt) {
    InteractiveObject* t = targetAt(pt);
    impl_->pressed = t->weak_from_this();
    impl_->buttonEvent(t, ButtonEvent::Press);
}

void Player::pointerMove(Point pt) {
    InteractiveObject* t = targetAt(pt);
    if (auto pressed = impl_->pressed.lock()) {
        impl_->buttonEvent(pressed.get(), pressed.get() == t ? ButtonEvent::DragIn : ButtonEvent::DragOut);
        return;
    }
    auto hovered = impl_->hovered.lock();
    if (hovered.get() != t && hovered) impl_->buttonEvent(hovered.get(), ButtonEvent::RollOut);
    impl_->buttonEvent(t, ButtonEvent::RollOver);  // also after a click, while the pointer stays on it
    impl_->hovered = t->weak_from_this();
}

void Player::pointerUp(Point pt) {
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
