// The two press sounds: the shutter button's mechanical click-clack with a short film advance, and
// the restart button's two-note blip.
#include <algorithm>
#include <cmath>

#include "movie/gen/sounds/Catalogue.h"

namespace sounds {
namespace {

// One mechanical impact: noise rung through two resonances (the body of the camera) over a short
// low thump (the mass that stops).
Samples impact(double rate, double f1, double f2, double ringTau, double thumpHz, double thumpTau,
               uint32_t seed) {
    Samples out(size_t(rate * 0.12));
    Noise noise(seed);
    Biquad a = Biquad::bandPass(rate, f1, 4), b = Biquad::bandPass(rate, f2, 3);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / rate, onset = std::min(1.0, t / 0.0004), x = noise.next();
        double ring = (2.5 * a.process(float(x)) + 2.0 * b.process(float(x))) * std::exp(-t / ringTau);
        double thump = 0.6 * std::sin(2 * kPi * thumpHz * t) * std::exp(-t / thumpTau);
        out[i] = float(onset * (ring + thump));
    }
    return out;
}

// The film advance: a small motor whose gears ratchet about fifty times a second.
Samples winder(double rate, double seconds, uint32_t seed) {
    Samples out(size_t(rate * seconds));
    Noise noise(seed);
    Biquad teeth = Biquad::bandPass(rate, 3000, 3);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / rate, f = 140 + 30 * t / seconds;
        phase += f / rate;
        double env = std::min({1.0, t / 0.03, (seconds - t) / 0.04});
        double hum = 0.4 * (2 * (phase - std::floor(phase)) - 1);
        double tick = std::exp(-std::fmod(t, 1.0 / 48) / 0.002) * teeth.process(noise.next()) * 3;
        out[i] = float(env * (hum * 0.5 + tick));
    }
    return out;
}

void fadeOutEnd(Samples& s, double rate, double seconds) {
    size_t n = std::min(s.size(), size_t(rate * seconds));
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= float(double(i) / double(n));
}

Samples tone(double rate, double seconds, double hz, double glide, double tau) {
    Samples out(size_t(rate * seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / rate, f = hz * (1 + glide * std::min(1.0, t / 0.02));
        phase += 2 * kPi * f / rate;
        double env = std::min({1.0, t / 0.002, (seconds - t) / 0.01}) * std::exp(-t / tau);
        out[i] = float(env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    return out;
}

}  // namespace

Samples shutterClick(double rate, size_t samples) {
    Samples out(samples, 0.0f);
    auto at = [rate](double seconds) { return long(seconds * rate); };
    mixAt(out, impact(rate, 2600, 1200, 0.006, 140, 0.015, 11), at(0.000), 1.0f);  // mirror up, shutter opens
    mixAt(out, impact(rate, 3300, 1500, 0.003, 200, 0.005, 12), at(0.013), 0.3f);  // its bounce
    mixAt(out, impact(rate, 1800, 3400, 0.010, 95, 0.025, 13), at(0.095),
          1.15f);  // curtain closes, mirror down
    mixAt(out, impact(rate, 2200, 4000, 0.004, 150, 0.006, 14), at(0.112), 0.35f);  // its bounce
    mixAt(out, winder(rate, 0.32, 15), at(0.20), 0.2f);                             // film advance
    mixAt(out, impact(rate, 2900, 1400, 0.004, 180, 0.008, 16), at(0.525), 0.4f);   // the advance stops
    fadeOutEnd(out, rate, 0.02);
    return out;
}

Samples restartBlip(double rate, size_t samples) {
    Samples out(samples, 0.0f);
    mixAt(out, impact(rate, 3000, 1600, 0.003, 300, 0.004, 21), 0, 0.4f);
    mixAt(out, tone(rate, 0.07, 988, 0.03, 0.03), long(0.004 * rate), 0.8f);   // B5
    mixAt(out, tone(rate, 0.16, 1319, 0.0, 0.045), long(0.058 * rate), 0.9f);  // up to E6
    fadeOutEnd(out, rate, 0.015);
    return out;
}

}  // namespace sounds
