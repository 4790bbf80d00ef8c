// The game screen: one frame step, drawing at scales 1 to 3 (full redraw, cached, by damage), and a whole
// headless game from launch to the level-7 hit.
#include "game/Game.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include "game/MainTimeline.h"
#include "render/Renderer.h"
#include "runtime/Player.h"

namespace {

using morvenda_fla::MainTimeline;

std::shared_ptr<const rt::Movie> movie() {
    static auto m = morvenda_fla::makeMovie();
    return m;
}

MainTimeline& main(rt::Player& p) { return static_cast<MainTimeline&>(*p.mainTimeline()); }

// Launch, play the start-up and tap the start button: the game screen with level 1 running.
void toGameScreen(rt::Player& p) {
    p.start();
    while (p.mainTimeline()->currentFrame() != 300 && p.stepCount() < 2000) p.stepFrames(1);
    auto b = main(p).empezarjuego->concatenatedMatrix().apply(main(p).empezarjuego->localBounds());
    p.tap({(b.xmin + b.xmax) / 2, (b.ymin + b.ymax) / 2});
}

void BM_GameScreenStep(benchmark::State& state) {
    rt::Player p(movie());
    toGameScreen(p);
    for (auto _ : state) p.stepFrames(1);
}
BENCHMARK(BM_GameScreenStep)->Unit(benchmark::kMicrosecond);

// Drawing a game-screen frame in play, three ways: a full redraw without caches, the whole frame composed
// from the caches, and only what changed since the last frame (into the kept frame, as the window draws).
enum DrawMode { kFullRedraw, kCached, kDamage };

void BM_GameScreenDraw(benchmark::State& state) {
    rt::Player p(movie());
    toGameScreen(p);
    p.stepFrames(35);  // the rider near the viewfinder
    render::Renderer r(*movie());
    const auto mode = DrawMode(state.range(1));
    r.setCaching(mode != kFullRedraw);
    int scale = int(state.range(0));
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, movie()->width * scale, movie()->height * scale);
    for (int i = 0; i < 5; ++i) r.draw(p.stage(), s);  // warm the caches; still clips flatten
    for (auto _ : state) {
        p.stepFrames(1);
        if (mode == kDamage)
            r.drawChanges(p.stage(), s);
        else
            r.draw(p.stage(), s);
    }
    cairo_surface_destroy(s);
    state.SetLabel(mode == kFullRedraw ? "full redraw" : mode == kCached ? "cached" : "damage");
}
BENCHMARK(BM_GameScreenDraw)
    ->ArgsProduct({{1, 2, 3}, {kFullRedraw, kCached, kDamage}})
    ->Unit(benchmark::kMillisecond);

// Plays a whole game headless, hitting each subject in its centre zone (or its first hit frame).
void BM_WholeGame(benchmark::State& state) {
    const int frames[] = {38, 46, 26, 31, 20, 50, 7};
    uint64_t steps = 0;
    for (auto _ : state) {
        rt::Player p(movie());
        toGameScreen(p);
        for (int level = 0; level < 7; ++level) {
            p.stepFrames(frames[level] - 2);
            p.tap({160, 320});
            p.stepFrames(22);
            if (level < 6) p.tap({160, 320});
        }
        if (main(p).nivel != 8) state.SkipWithError("the game did not reach the end");
        steps += p.stepCount();
    }
    state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
