/*
 * Drives a headless player through parsed commands. `run` takes them in order: it steps frames,
 * sends pointer input, writes state lines through `report_` and writes pictures. The player runs
 * on a virtual clock: each step goes to (stepCount + 1) * frameMs, and input is stamped stepCount
 * * frameMs, the time of the last step. `drawn_` keeps a drawing of the stage taken before input
 * when a png comes before the next step; `stepOnce` throws it away, so a png writes either that
 * drawing or a fresh render. Errors throw ReplayError, prefixed with the command's script line.
 */
#include "tools/replay/Replay.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "game/Game.h"
#include "game/MainTimeline.h"
#include "tools/cli/Quote.h"

namespace replay {
namespace {

[[noreturn]] void fail(const Command& c, const std::string& message) {
    throw ReplayError("line " + std::to_string(c.line) + ": " + message);
}

// Writes one state line and flushes it, so a reader sees each line as it comes; a write that fails
// (a full disk, a closed stream) ends the replay.
void writeLine(std::ostream& out, const std::string& line, const Command& c) {
    // Cleared first so an errno left from earlier work is not reported as the cause; a stream that
    // fails without setting errno gives a message with no reason.
    errno = 0;
    out << line << '\n' << std::flush;
    if (out) return;
    int error = errno;
    throw OutputError("line " + std::to_string(c.line) + ": cannot write the state line" +
                      (error ? std::string(": ") + std::strerror(error) : std::string()));
}

bool runsSteps(Command::Kind k) { return k == Command::Kind::Step || k == Command::Kind::Start; }

}  // namespace

Replay::Replay(double scale)
    : movie_(morvenda_fla::makeMovie()),
      renderer_(std::make_unique<render::Renderer>(*movie_)),
      player_(std::make_unique<rt::Player>(movie_)),
      scale_(scale) {
    player_->start(0);
}

Replay::~Replay() {
    if (drawn_) cairo_surface_destroy(drawn_);
}

void Replay::stepOnce() {
    // A kept drawing belongs to the frame before this step, so after the step a png must render
    // the new stage.
    if (drawn_) cairo_surface_destroy(drawn_);
    drawn_ = nullptr;
    // With frameMs 1000/24 and stepCount 2, the player is stepped to 3 * 41.67 = 125 ms.
    player_->step(double(player_->stepCount() + 1) * player_->movie().frameMs());
}

void Replay::pointer(Command::Kind kind, rt::Point p) {
    // Input goes at the time of the last step taken: after 3 steps, at 125 ms. It is never stamped
    // ahead of the clock.
    player_->setInputTime(double(player_->stepCount()) * player_->movie().frameMs());
    switch (kind) {
        case Command::Kind::Tap:
            player_->tap(p);
            break;
        case Command::Kind::Down:
            player_->pointerDown(p);
            break;
        case Command::Kind::Move:
            player_->pointerMove(p);
            break;
        case Command::Kind::Up:
            player_->pointerUp(p);
            break;
        default:
            break;
    }
}

rt::Point Replay::stepToTitleScreen(const Command& c) {
    auto* game = dynamic_cast<morvenda_fla::MainTimeline*>(player_->mainTimeline());
    if (!game) fail(c, "the main timeline is not the game's");
    // The check comes before each step, so at most kStartStepLimit steps run before failing,
    // rather than looping forever on a game that never shows the button.
    for (int n = 0; !(game->currentFrame() == movie_->titleFrame && game->empezarjuego); ++n) {
        if (n == kStartStepLimit)
            fail(c, "no start button on the title screen after " + std::to_string(kStartStepLimit) +
                        " frame steps");
        stepOnce();
    }
    // The button's origin lies inside its face.
    return game->empezarjuego->concatenatedMatrix().apply(rt::Point{0, 0});
}

void Replay::writePng(const Command& c) {
    bool ok = false;
    // `drawn_` exists only when input came after the last step; that drawing wins over a fresh
    // render, which would show effects of input no frame has drawn.
    if (drawn_)
        ok = cairo_surface_write_to_png(drawn_, c.path.c_str()) == CAIRO_STATUS_SUCCESS;
    else
        ok = renderer_->writePng(player_->stage(), c.path, scale_);
    if (!ok) fail(c, "cannot write " + cli::quoted(c.path));
}

// Before input at `at` changes the stage, draw it as it stands if a png command comes before the next
// frame step, so that picture shows the last drawing rather than a state no frame has drawn yet.
void Replay::keepDrawingBeforeInput(const std::vector<Command>& commands, std::size_t at) {
    // A drawing already kept shows the stage after the last step; drawing again would pick up
    // earlier input.
    if (drawn_) return;
    // The scan stops at the next step or start command, because those run frame steps and discard
    // the drawing; only a png before them needs it.
    for (std::size_t i = at + 1; i < commands.size() && !runsSteps(commands[i].kind); ++i) {
        if (commands[i].kind != Command::Kind::Png) continue;
        // Matches the picture size of `renderer_->writePng`'s scaling; for example, a width of 320
        // at scale 1.5 rounds to 480 pixels.
        int w = int(std::lround(movie_->width * scale_)), h = int(std::lround(movie_->height * scale_));
        drawn_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        renderer_->draw(player_->stage(), drawn_);
        return;
    }
}

void Replay::run(const std::vector<Command>& commands, std::ostream& out) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        switch (c.kind) {
            case Command::Kind::Step:
                for (long n = 0; n < c.count; ++n) stepOnce();
                break;
            case Command::Kind::Start: {
                rt::Point button = stepToTitleScreen(c);
                // Called after the title-screen steps and before the tap, so a png that follows
                // shows the title screen as its last step drew it.
                keepDrawingBeforeInput(commands, i);
                pointer(Command::Kind::Tap, button);
                break;
            }
            case Command::Kind::State:
                writeLine(out, report_.write(*player_), c);
                break;
            case Command::Kind::Png:
                writePng(c);
                break;
            // Tap, Down, Move and Up, all sent at the time of the last step.
            default:
                keepDrawingBeforeInput(commands, i);
                pointer(c.kind, {c.x, c.y});
                break;
        }
    }
}

}  // namespace replay
