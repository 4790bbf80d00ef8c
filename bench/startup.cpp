// From process start to the first frame drawn, on the headless path the window front end also takes:
// make the movie, start the player, draw the first frame at the window's default size (640 x 960).
//
// BM_ProcessStartToFirstFrame starts this program again as a child that does only that and exits, and
// times the child from spawn to exit, so loading the shared libraries, the embedded assets and the fonts
// are all counted. BM_FirstFrameInProcess repeats the same work inside one process, where the system's
// caches are warm, to show how much of the time is the program's own work.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/Game.h"
#include "render/Renderer.h"
#include "runtime/Player.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--first-frame-and-exit";
std::string selfPath;

// The work between process start and the first picture on the screen.
void drawFirstFrame() {
    auto movie = morvenda_fla::makeMovie();
    rt::Player player(movie);
    player.start(0);
    render::Renderer renderer(*movie);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
    renderer.draw(player.stage(), surface);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    cairo_surface_destroy(surface);
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    char* argv[] = {selfPath.data(), const_cast<char*>(kChildFlag), nullptr};
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        pid_t pid = -1;
        if (posix_spawn(&pid, selfPath.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the child");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        auto t1 = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FirstFrameInProcess(benchmark::State& state) {
    for (auto _ : state) drawFirstFrame();
}
BENCHMARK(BM_FirstFrameInProcess)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kChildFlag) == 0) {
        drawFirstFrame();
        std::fflush(nullptr);
        _exit(0);  // the measurement ends at the first frame, not at the teardown
    }
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    selfPath = n > 0 ? std::string(path, std::size_t(n)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
