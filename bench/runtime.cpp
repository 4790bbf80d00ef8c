// One frame step of a timeline-only movie with a few hundred display objects.
#include <benchmark/benchmark.h>

#include "movie/TimelineWriter.h"
#include "runtime/Player.h"

namespace {

std::shared_ptr<rt::Movie> busyMovie(int clips) {
    auto m = std::make_shared<rt::Movie>();
    rt::ShapeDef box;
    box.records.push_back(
        {rt::Path::rect(0, 0, 10, 10), rt::Fill::solid(rt::rgb(0x336699)), std::nullopt, false});
    m->characters[1] = box;
    // A 20-frame clip holding two boxes, one moved every frame: a film-strip-like loop.
    rt::SpriteDef loop;
    movie::TimelineWriter w(loop);
    w.place(1, 1, 1, rt::Matrix::at(0, 0)).place(1, 2, 1, rt::Matrix::at(0, 20));
    for (int f = 2; f <= 20; ++f) w.move(f, 1, rt::Matrix::at(f, 0));
    m->characters[2] = loop;
    movie::TimelineWriter main(m->mainTimeline);
    for (int i = 0; i < clips; ++i)
        main.place(1, uint16_t(i + 1), 2, rt::Matrix::at(i % 32 * 10, i / 32 * 30));
    return m;
}

void BM_FrameStep(benchmark::State& state) {
    rt::Player p(busyMovie(int(state.range(0))));
    p.start();
    for (auto _ : state) p.stepFrames(1);
    state.counters["objects"] = double(state.range(0) * 3);
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
