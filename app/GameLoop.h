#pragma once
// The real-time loop: frame steps on the runtime's frame clock at the movie's rate, input between them
// stamped with the real time, a drawing after the steps, and sleep (in SDL's event wait) until the next
// step is due.
#include <cstdint>

#include "app/Input.h"
#include "app/Window.h"
#include "render/Renderer.h"
#include "runtime/FrameClock.h"
#include "runtime/Player.h"

namespace app {

struct LoopStats {
    uint64_t steps = 0;   // frame steps run
    uint64_t frames = 0;  // drawings made
};

class GameLoop {
  public:
    GameLoop(rt::Player& player, render::Renderer& renderer, Window& window);

    // Runs until the window closes, Escape is pressed, the process is asked to end, or `maxSteps` frame
    // steps have run (0: no limit).
    LoopStats run(uint64_t maxSteps);

  private:
    double nowMs() const;
    // Handles one event; false when it asks to quit.
    bool handle(const SDL_Event& event);
    void waitForEvents(double untilMs, bool& quit);

    rt::Player& player_;
    render::Renderer& renderer_;
    Window& window_;
    PointerInput input_;
    uint64_t originTicks_;
    double ticksPerMs_;
    bool redraw_ = true;  // the window needs a drawing even without a frame step
};

}  // namespace app
