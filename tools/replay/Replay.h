#pragma once
// Runs a replay script against the game in a headless player on the virtual clock: frame step n at
// n * 1000/24 ms, input between steps stamped with the time of the step before it.
#include <cairo.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "render/Renderer.h"
#include "runtime/Player.h"
#include "tools/replay/Script.h"
#include "tools/replay/StateReport.h"

namespace replay {

// A command that could not be carried out; the message starts with "line N: ".
class ReplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A state line that could not be written in full.
class OutputError : public ReplayError {
  public:
    using ReplayError::ReplayError;
};

class Replay {
  public:
    // `scale` is the size of written pictures relative to the stage.
    explicit Replay(double scale);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Runs the commands in order, writing state lines to `out` and flushing each; throws ReplayError,
    // OutputError when `out` fails.
    void run(const std::vector<Command>& commands, std::ostream& out);

    // How many frame steps `start` may take to reach the title screen.
    static constexpr int kStartStepLimit = 2000;

  private:
    void stepOnce();
    // Steps until the title screen shows its start button; returns where the button is.
    rt::Point stepToTitleScreen(const Command& c);
    void pointer(Command::Kind kind, rt::Point p);
    void writePng(const Command& c);
    void keepDrawingBeforeInput(const std::vector<Command>& commands, std::size_t at);

    std::shared_ptr<const rt::Movie> movie_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<rt::Player> player_;
    StateReport report_;
    double scale_;
    // The stage as drawn after the last frame step, kept when input changes the stage before a png
    // command writes it (what input does shows only at the next drawing).
    cairo_surface_t* drawn_ = nullptr;
};

}  // namespace replay
