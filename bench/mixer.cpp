// The sound mix's cost: the limiter alone (idle and working) and the whole mix of the game's usual
// load, each in the device's 1024-frame blocks at 44.1 kHz stereo. The cpu% counter is the share of one
// core the work takes in real time (100 would use the whole core to keep up); the library prints it
// with the "s" it gives every inverted rate, but the number is the percentage.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/MixerOutput.h"
#include "app/VoiceMixer.h"
#include "movie/Assets.h"

namespace {

constexpr size_t kBlock = 1024;

void reportShare(benchmark::State& state) {
    const double audioSeconds = double(state.iterations()) * double(kBlock) / app::VoiceMixer::kRate;
    state.counters["cpu%"] =
        benchmark::Counter(audioSeconds / 100, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A second of a two-tone signal at `level` times the ceiling.
std::vector<float> signal(double level) {
    std::vector<float> s(2 * 44100);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i / 2) / 44100;
        s[i] =
            float(level * app::PeakLimiter::kCeiling *
                  (0.6 * std::sin(2 * M_PI * 110 * t) + 0.4 * std::sin(2 * M_PI * 1230 * t + double(i % 2))));
    }
    return s;
}

// Below the ceiling (the usual case: one or a few sounds) and 12 dB over it all the time.
void BM_Limiter(benchmark::State& state) {
    const auto source = signal(state.range(0) ? 4.0 : 0.5);
    std::vector<float> block(2 * kBlock);
    app::PeakLimiter limiter;
    size_t at = 0;
    for (auto _ : state) {
        std::copy_n(source.begin() + long(at), block.size(), block.begin());
        limiter.process(block.data(), kBlock);
        benchmark::DoNotOptimize(block.data());
        at = (at + block.size()) % (source.size() - block.size());
    }
    reportShare(state);
}
BENCHMARK(BM_Limiter)->ArgName("overloaded")->Arg(0)->Arg(1);

std::unique_ptr<app::Clip> load(const char* key) {
    std::string error;
    return app::decodeClip(assets::get(key), error);
}

// The whole mix as the game plays it most of the time (a music track, a jingle and a click), and 40
// clicks over the music, which keeps the limiter working.
void BM_Mix(benchmark::State& state) {
    auto music = load("sounds/music1.wav"), jingle = load("sounds/jingle2.wav"),
         click = load("sounds/shutter.wav");
    app::VoiceMixer mix;
    mix.start(*music, 1000);
    const int clicks = int(state.range(0));
    std::vector<int16_t> out(2 * kBlock);
    for (auto _ : state) {
        if (mix.playing() < size_t(1 + clicks)) {
            state.PauseTiming();
            if (clicks == 1) mix.start(*jingle, 1);
            while (mix.playing() < size_t(1 + clicks)) mix.start(*click, 1);
            state.ResumeTiming();
        }
        mix.mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    reportShare(state);
}
BENCHMARK(BM_Mix)->ArgName("clicks")->Arg(1)->Arg(40);

}  // namespace

BENCHMARK_MAIN();
