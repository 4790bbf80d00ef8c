#pragma once
// Turns SDL's mouse and touch events into the player's pointer input. The first finger down acts as the
// mouse until it lifts; other fingers are ignored. The mouse events SDL makes up from touches are
// dropped, so a tap reaches the game once.
#include <SDL.h>

#include <functional>

#include "app/Letterbox.h"
#include "runtime/Geometry.h"

namespace app {

enum class PointerAction { Down, Move, Up };

class PointerInput {
  public:
    // `deliver` receives each pointer action with its point on a stage of `stage` pixels.
    using Sink = std::function<void(PointerAction, rt::Point)>;
    PointerInput(Size stage, Sink deliver) : stage_(stage), deliver_(std::move(deliver)) {}

    // Handles the event if it is pointer input; `window` and `drawable` are the window's current sizes.
    // Returns whether the event was pointer input.
    bool handle(const SDL_Event& event, Size window, Size drawable);

  private:
    void mouse(PointerAction action, int x, int y, Size window, Size drawable);
    void finger(PointerAction action, const SDL_TouchFingerEvent& f, Size window, Size drawable);

    Size stage_;
    Sink deliver_;
    bool mouseDown_ = false;
    bool fingerActive_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace app
