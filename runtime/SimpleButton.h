#pragma once
// A button: up, over, down and hit states built from the movie, and a press sound.
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {

class SimpleButton : public InteractiveObject {
  public:
    SimpleButton() : InteractiveObject(DisplayKind::Button) {}
    ButtonState state() const { return state_; }
    void setState(ButtonState s) { state_ = s; }
    // The drawings of the state shown now, back to front.
    const std::vector<std::shared_ptr<DisplayObject>>& stateChildren() const;
    const std::vector<std::shared_ptr<DisplayObject>>& childrenFor(ButtonState s) const;
    const ButtonDef* buttonDef() const;
    Rect localBounds() const override;
    // Buttons are hit through their hit state's drawings.
    bool hitsSelf(Point local) const override;

  private:
    friend class Player;
    ButtonState state_ = Up;
    std::vector<std::shared_ptr<DisplayObject>> states_[4];  // Up, Over, Down, Hit
};

}  // namespace rt
