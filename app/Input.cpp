/*
 * Maps SDL mouse and finger events to Down, Move and Up actions in stage coordinates and hands
 * them to the sink; mouseDown_ and fingerActive_ keep a mouse press and a finger press from
 * overlapping.
 */
#include "app/Input.h"

namespace app {

bool PointerInput::handle(const SDL_Event& event, Size window, Size drawable) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse presses that SDL synthesises from touches, and presses of any button but the
            // left, are consumed without effect.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                mouseDown_ = true;
                mouse(PointerAction::Down, event.button.x, event.button.y, window, drawable);
            } else if (mouseDown_) {
                mouseDown_ = false;
                mouse(PointerAction::Up, event.button.x, event.button.y, window, drawable);
            }
            return true;
        case SDL_MOUSEMOTION:
            // Moves are sent with no button held too, so hovering reaches the player.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                mouse(PointerAction::Move, event.motion.x, event.motion.y, window, drawable);
            return true;
        case SDL_FINGERDOWN:
            // A finger is taken only while no other finger and no mouse press is active; its id
            // then filters the later motion and lift.
            if (!fingerActive_ && !mouseDown_) {
                fingerActive_ = true;
                finger_ = event.tfinger.fingerId;
                finger(PointerAction::Down, event.tfinger, window, drawable);
            }
            return true;
        case SDL_FINGERMOTION:
            if (fingerActive_ && event.tfinger.fingerId == finger_)
                finger(PointerAction::Move, event.tfinger, window, drawable);
            return true;
        case SDL_FINGERUP:
            if (fingerActive_ && event.tfinger.fingerId == finger_) {
                fingerActive_ = false;
                finger(PointerAction::Up, event.tfinger, window, drawable);
            }
            return true;
        default:
            return false;
    }
}

void PointerInput::mouse(PointerAction action, int x, int y, Size window, Size drawable) {
    // A mouse position names a whole pixel; its centre is where the pointer is.
    deliver_(action, windowToStage({x + 0.5, y + 0.5}, window, drawable, stage_));
}

void PointerInput::finger(PointerAction action, const SDL_TouchFingerEvent& f, Size window, Size drawable) {
    // Touch positions are fractions of the window.
    deliver_(action, windowToStage({f.x * window.w, f.y * window.h}, window, drawable, stage_));
}

}  // namespace app
