// morvenda: Foto al Vuelo in an SDL window.
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "app/GameLoop.h"
#include "app/MixerOutput.h"
#include "app/Options.h"
#include "app/Window.h"
#include "game/Game.h"
#include "render/Renderer.h"
#include "runtime/Player.h"

// For sanitizer builds: the D-Bus library SDL connects through keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// For sanitizer builds: SDL asks for an impossible allocation when the window grows larger than a
// framebuffer of its can hold; a plain build gets null back and SDL reports the failure, and so should a
// sanitizer build rather than abort.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

constexpr const char* kTitle = "Foto al Vuelo";

// SDL falls back to drivers that show nothing when no display is reachable; a player would see a game
// running nowhere. Those drivers are used only when asked for by name (SDL_VIDEODRIVER).
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    std::string_view name = driver;
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

int play(const app::Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "morvenda: cannot open a window: no display available (%s)\n", SDL_GetError());
        return 1;
    }
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "morvenda: cannot open a window: no display available (DISPLAY and WAYLAND_DISPLAY "
                     "reach no screen)\n");
        SDL_Quit();
        return 1;
    }
    int status = 0;
    try {
        auto movie = morvenda_fla::makeMovie();
        const app::Size stage{movie->width, movie->height};
        app::Window window(kTitle, {int(stage.w * options.scale + 0.5), int(stage.h * options.scale + 0.5)},
                           stage);
        std::unique_ptr<app::MixerOutput> sound = app::MixerOutput::open();
        render::Renderer renderer(*movie);
        rt::Player player(movie, sound.get(), rt::SoundLog::Off);  // nothing here reads the sound log
        app::GameLoop loop(player, renderer, window);
        app::LoopStats stats = loop.run(uint64_t(options.frames));
        if (options.frames) {
            // Automated runs get a summary of what the run cost.
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::fprintf(stderr,
                         "morvenda: %llu frame steps, %llu drawings, %.1f MB uploaded, peak memory %.1f MB\n",
                         (unsigned long long)stats.steps, (unsigned long long)stats.frames,
                         window.uploadedBytes() / 1e6, usage.ru_maxrss / 1024.0);
        }
    } catch (const app::WindowError& e) {
        std::fprintf(stderr, "morvenda: %s\n", e.what());
        status = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvenda: %s\n", e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    app::ParsedOptions parsed = app::parseOptions(args);
    switch (parsed.action) {
        case app::ParsedOptions::Action::Help:
            std::fputs(app::usageText(), stdout);
            return 0;
        case app::ParsedOptions::Action::Version:
            std::printf("morvenda %s\n", MORVENDA_VERSION);
            return 0;
        case app::ParsedOptions::Action::Error:
            std::fprintf(stderr, "morvenda: %s\n\n%s", parsed.error.c_str(), app::usageText());
            return 2;
        case app::ParsedOptions::Action::Run:
            break;
    }
    return play(parsed.options);
}
