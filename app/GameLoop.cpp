/*
 * Runs the game in real time: frame steps come due on a FrameClock at the movie's rate, pointer
 * input reaches the player stamped with its arrival time, the window is drawn once per pass after
 * any due steps, and the thread sleeps in SDL's event wait until the next step. All times are
 * milliseconds since originTicks_, which run resets, so the clock and the input stamps share one
 * origin.
 */
#include "app/GameLoop.h"

#include <cmath>

namespace app {

GameLoop::GameLoop(rt::Player& player, render::Renderer& renderer, Window& window)
    : player_(player),
      renderer_(renderer),
      window_(window),
      input_({player.movie().width, player.movie().height},
             [this](PointerAction action, rt::Point p) {
                 // Input between frame steps carries the time it happened.
                 player_.setInputTime(nowMs());
                 switch (action) {
                     case PointerAction::Down:
                         player_.pointerDown(p);
                         break;
                     case PointerAction::Move:
                         player_.pointerMove(p);
                         break;
                     case PointerAction::Up:
                         player_.pointerUp(p);
                         break;
                 }
             }),
      originTicks_(SDL_GetPerformanceCounter()),
      ticksPerMs_(double(SDL_GetPerformanceFrequency()) / 1000.0) {}

// Milliseconds since originTicks_; for example 3,000,000 ticks on a 1 MHz counter (ticksPerMs_
// 1000) give 3000 ms.
double GameLoop::nowMs() const { return double(SDL_GetPerformanceCounter() - originTicks_) / ticksPerMs_; }

bool GameLoop::handle(const SDL_Event& event) {
    // Pointer events go to the input translator first and never end the loop; anything else falls
    // through to the switch.
    if (input_.handle(event, window_.windowSize(), window_.drawableSize())) return true;
    switch (event.type) {
        case SDL_QUIT:
            return false;  // also what SDL turns SIGINT and SIGTERM into
        case SDL_KEYDOWN:
            return event.key.keysym.sym != SDLK_ESCAPE;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window_.resized();
                redraw_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // An exposure sets no redraw_, so no new drawing is made for it.
                window_.refresh();
            }
            return true;
        default:
            return true;
    }
}

// Sleeps in SDL's event wait until `untilMs` or the next event, then handles every pending event.
void GameLoop::waitForEvents(double untilMs, bool& quit) {
    SDL_Event event;
    double wait = untilMs - nowMs();
    // The ceil keeps the wait from ending just before the step is due; when the step is already
    // due, events are only polled so the loop does not block.
    bool got = wait > 0 ? SDL_WaitEventTimeout(&event, int(std::ceil(wait))) : SDL_PollEvent(&event);
    while (got && !quit) {
        quit = !handle(event);
        got = SDL_PollEvent(&event);
    }
}

LoopStats GameLoop::run(uint64_t maxSteps) {
    LoopStats stats;
    originTicks_ = SDL_GetPerformanceCounter();
    rt::FrameClock clock(player_.movie().frameRate, 0);
    player_.start(0);
    bool quit = false;
    while (!quit) {
        // When the loop runs late, several due times may come back; all are stepped before the
        // single drawing below.
        for (double t : clock.due(nowMs())) {
            player_.step(t);
            ++stats.steps;
            redraw_ = true;
            if (maxSteps && stats.steps >= maxSteps) {
                quit = true;
                break;
            }
        }
        if (redraw_) {
            window_.present(renderer_, player_.stage());
            ++stats.frames;
            redraw_ = false;
        }
        if (!quit) waitForEvents(clock.nextDueMs(), quit);
    }
    return stats;
}

}  // namespace app
