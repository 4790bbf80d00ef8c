// The window front end as a program: without a display it says so and fails cleanly; on a virtual
// display it runs, and quits cleanly after its frame count or when asked to end. The window itself,
// driven in this process: resized to any size with each render driver, it keeps drawing a capped picture.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "Process.h"
#include "app/Window.h"
#include "game/Game.h"
#include "render/Renderer.h"
#include "runtime/Player.h"

extern char** environ;

// For sanitizer builds: SDL asks for an impossible allocation when a window is larger than a framebuffer of
// its can hold (32767 x 32767); a plain build gets null back and SDL reports the failure, and so should a
// sanitizer build rather than abort.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
// The D-Bus library SDL connects through keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

const std::string kGame = MORVENDA_BINARY_DIR "/app/morvenda";

// Sound is left out of these runs: SDL_mixer on a test machine may find no device, or a real one.
testproc::Environment onDisplay(const std::string& display) {
    return {{{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}}, {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}};
}

// A private virtual X server that picks a free display number itself and tells it through a file.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 3, dir_.file("display").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const char* argv[] = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                              "1024x1024x24", "-nolisten",  "tcp", nullptr};
        if (posix_spawn(&pid_, "/usr/bin/Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The server writes its display number once it accepts clients.
        for (int i = 0; i < 250 && pid_ > 0 && display_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::string n = testproc::readFile(dir_.file("display"));
            if (!n.empty() && n.back() == '\n') display_ = ":" + n.substr(0, n.size() - 1);
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

  private:
    testproc::TempDir dir_;
    pid_t pid_ = -1;
    std::string display_;
};

TEST(FrontEnd, WithoutADisplayItSaysSoAndFails) {
    // SDL would fall back to a driver that draws nowhere; the game must not run there unseen.
    testproc::Background game({kGame}, {{}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
    auto r = game.wait(20000);
    ASSERT_TRUE(r) << "runs without a display";
    EXPECT_EQ(r->signal, 0) << "no crash";
    EXPECT_EQ(r->exitCode, 1);
    EXPECT_NE(r->err.find("no display"), std::string::npos) << r->err;
}

TEST(FrontEnd, BadArgumentsAreUsageErrorsQuotingTheWord) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fullscreen"}, "morvenda: unknown option '--fullscreen'"},
        {{"stray"}, "morvenda: unexpected argument 'stray'"},
        {{"--scale", "\x1b]0;title\x07"},
         "morvenda: --scale wants a number from 0.5 to 8, not '\\x1b]0;title\\x07'"},
    };
    for (const auto& [args, message] : cases) {
        std::vector<std::string> argv{kGame};
        argv.insert(argv.end(), args.begin(), args.end());
        auto r = testproc::run(argv);
        EXPECT_EQ(r.exitCode, 2) << message;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), message);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
    }
}

class FrontEndOnVirtualDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        if (x_.display().empty()) GTEST_SKIP() << "no Xvfb to run the window on";
    }
    VirtualDisplay x_;
};

TEST_F(FrontEndOnVirtualDisplay, QuitsAfterItsFrameCount) {
    testproc::Background game({kGame, "--scale", "1", "--frames", "24"}, onDisplay(x_.display()));
    auto r = game.wait(20000);
    ASSERT_TRUE(r) << "still running long after 24 frame steps";
    EXPECT_EQ(r->exitCode, 0) << r->err;
    EXPECT_NE(r->err.find("24 frame steps"), std::string::npos) << r->err;
    // The start-up's first jingle has been decoded by SDL_mixer and played by then.
    EXPECT_EQ(r->err.find("cannot decode"), std::string::npos) << r->err;
}

TEST_F(FrontEndOnVirtualDisplay, EndsCleanlyWhenTerminated) {
    testproc::Background game({kGame}, onDisplay(x_.display()));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_FALSE(game.wait(0)) << "ended on its own";
    kill(game.pid(), SIGTERM);
    auto r = game.wait(10000);
    ASSERT_TRUE(r) << "did not end after SIGTERM";
    EXPECT_EQ(r->signal, 0) << r->err;
    EXPECT_EQ(r->exitCode, 0) << r->err;
}

TEST(PictureLayout, FollowsTheLetterboxUpToTheCap) {
    struct Case {
        const char* name;
        app::Size drawable, maxTexture;
        SDL_Rect place;
        app::Size picture;
    };
    const Case cases[] = {
        {"exact fit", {640, 960}, {0, 0}, {0, 0, 640, 960}, {640, 960}},
        {"bars left and right", {1000, 480}, {0, 0}, {340, 0, 320, 480}, {320, 480}},
        {"odd size rounds to whole pixels", {321, 481}, {0, 0}, {0, 0, 321, 481}, {321, 481}},
        {"a 4K display's height is still drawn in full",
         {3840, 2160},
         {0, 0},
         {1200, 0, 1440, 2160},
         {1440, 2160}},
        {"above the cap the picture is scaled up", {2560, 3840}, {0, 0}, {0, 0, 2560, 3840}, {1440, 2160}},
        {"the largest window", {32767, 32767}, {0, 0}, {5461, 0, 21845, 32767}, {1440, 2160}},
        {"the texture limit comes first", {2560, 3840}, {1024, 1024}, {0, 0, 2560, 3840}, {682, 1024}},
        {"an empty drawable", {0, 0}, {0, 0}, {0, 0, 1, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        auto l = app::PictureLayout::of(c.drawable, {320, 480}, app::kMaxPictureSide, c.maxTexture);
        EXPECT_EQ(l.place.x, c.place.x) << c.name;
        EXPECT_EQ(l.place.y, c.place.y) << c.name;
        EXPECT_EQ(l.place.w, c.place.w) << c.name;
        EXPECT_EQ(l.place.h, c.place.h) << c.name;
        EXPECT_EQ(l.picture.w, c.picture.w) << c.name;
        EXPECT_EQ(l.picture.h, c.picture.h) << c.name;
    }
}

// Opens the real window on the virtual display with the render drivers SDL offers here, resizes it from
// the smallest to the largest size X allows, and draws the game at each: no size ends the game, and the
// picture stays within the cap and the driver's texture limit.
TEST_F(FrontEndOnVirtualDisplay, AnyWindowSizeWithAnyRenderDriverKeepsDrawing) {
    setenv("DISPLAY", x_.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0) drivers.push_back(info.name);
    }
    // The game's own choice, and one driver that draws with a graphics library if there is one (on a
    // virtual display they all render on the processor, slowly and with much memory at the largest size).
    std::stable_partition(drivers.begin(), drivers.end(),
                          [](const std::string& d) { return d == "software"; });
    if (drivers.size() > 2) drivers.resize(2);
#ifdef __SANITIZE_ADDRESS__
    // The graphics library's driver leaves allocations behind when SDL unloads it, which the leak checker
    // cannot tell from ours once the driver is gone: sanitizer builds try the game's own driver only.
    drivers.resize(1);
#endif
    SDL_Quit();
    auto movie = morvenda_fla::makeMovie();
    const app::Size stage{movie->width, movie->height};
    const app::Size sizes[] = {{320, 480}, {640, 960}, {1440, 2160}, {2560, 3840}, {32767, 32767}, {1, 1}};
    for (const auto& driver : drivers) {
        setenv("SDL_RENDER_DRIVER", driver.c_str(), 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        {
            std::optional<app::Window> window;
            try {
                window.emplace("resize test", app::Size{320, 480}, stage);
            } catch (const app::WindowError& e) {
                // A driver this display cannot serve at all (no GL here) is not a resize failure.
                std::printf("render driver %s not usable here: %s\n", driver.c_str(), e.what());
            }
            if (window) {
                render::Renderer renderer(*movie);
                rt::Player player(movie, nullptr);
                player.start(0);
                for (app::Size size : sizes) {
                    std::printf("%s: to %dx%d\n", driver.c_str(), size.w, size.h);
                    std::fflush(stdout);
                    SDL_SetWindowSize(window->sdlWindow(), size.w, size.h);
                    SDL_PumpEvents();
                    EXPECT_NO_THROW(window->resized()) << driver << " at " << size.w << "x" << size.h;
                    player.stepFrames(3);
                    EXPECT_NO_THROW(window->present(renderer, player.stage())) << driver;
                    const auto& l = window->layout();
                    EXPECT_LE(std::max(l.picture.w, l.picture.h), app::kMaxPictureSide) << driver;
                    rusage usage{};
                    getrusage(RUSAGE_SELF, &usage);
                    app::Size now = window->drawableSize();
                    std::printf(
                        "%s: window %dx%d, drawable %dx%d, picture %dx%d, peak memory so far %.1f MB\n",
                        driver.c_str(), size.w, size.h, now.w, now.h, l.picture.w, l.picture.h,
                        usage.ru_maxrss / 1024.0);
                    std::fflush(stdout);
                }
            }
        }
        SDL_Quit();
    }
    unsetenv("SDL_RENDER_DRIVER");
}

// What the window shows, read back from it, is the picture the renderer draws: drawn by damage into the
// texture's own pixels and shown rectangle by rectangle, over start-up frames where much changes and
// little does.
TEST_F(FrontEndOnVirtualDisplay, TheWindowShowsWhatTheRendererDraws) {
    setenv("DISPLAY", x_.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        auto movie = morvenda_fla::makeMovie();
        app::Window window("read-back test", {700, 960}, {movie->width, movie->height});
        render::Renderer shown(*movie), reference(*movie);
        rt::Player player(movie, nullptr);
        player.start(0);
        const auto& l = window.layout();
        ASSERT_EQ(l.picture.w, l.place.w);
        render::SurfacePtr expected = render::makeImage(CAIRO_FORMAT_ARGB32, l.picture.w, l.picture.h);
        std::vector<uint32_t> got(std::size_t(l.place.w) * l.place.h);
        for (int step = 1; step <= 120; ++step) {
            player.stepFrames(1);
            window.present(shown, player.stage());
            reference.draw(player.stage(), expected.get());  // the same frames, so the same choices
            if (step % 20 != 0) continue;
            SDL_Renderer* r = SDL_GetRenderer(window.sdlWindow());
            ASSERT_EQ(SDL_RenderReadPixels(r, &l.place, SDL_PIXELFORMAT_ARGB8888, got.data(), l.place.w * 4),
                      0)
                << SDL_GetError();
            cairo_surface_flush(expected.get());
            const unsigned char* data = cairo_image_surface_get_data(expected.get());
            int stride = cairo_image_surface_get_stride(expected.get());
            long wrong = 0;
            for (int y = 0; y < l.place.h; ++y)
                for (int x = 0; x < l.place.w; ++x) {
                    uint32_t want;
                    std::memcpy(&want, data + std::ptrdiff_t(y) * stride + x * 4, 4);
                    wrong += ((want ^ got[std::size_t(y) * l.place.w + x]) & 0xffffff) != 0;
                }
            EXPECT_EQ(wrong, 0) << "step " << step;
        }
    }
    SDL_Quit();
}

}  // namespace
