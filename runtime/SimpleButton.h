#pragma once
// A button: up, over, down and hit states built from the movie, and a press sound.
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {

// What the pointer does to a button: pressed on it, slid off or back on while held, released, or moved
// over or off it while not held.
enum class ButtonEvent { Press, DragOut, DragIn, Release, RollOver, RollOut };

class SimpleButton : public InteractiveObject {
  public:
    SimpleButton() : InteractiveObject(DisplayKind::Button) {}
    ButtonState state() const { return state_; }
    void setState(ButtonState s) { state_ = s; }
    // Moves to the state the event leads to; returns the press sound to start, or 0 for none.
    CharacterId handle(ButtonEvent e);
    // The drawings of the state shown now, back to front.
    const std::vector<std::shared_ptr<DisplayObject>>& stateChildren() const;
    const std::vector<std::shared_ptr<DisplayObject>>& childrenFor(ButtonState s) const;
    // Adds a drawing to a state, in front of those added before; the button is built this way.
    void addToState(ButtonState s, std::shared_ptr<DisplayObject> child);
    const ButtonDef* buttonDef() const;
    Rect localBounds() const override;
    // Buttons are hit through their hit state's drawings.
    bool hitsSelf(Point local) const override;

  private:
    ButtonState state_ = Up;
    std::vector<std::shared_ptr<DisplayObject>> states_[4];  // Up, Over, Down, Hit
};

}  // namespace rt
