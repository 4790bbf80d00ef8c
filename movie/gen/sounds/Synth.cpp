/*
 * Implements the shared sound building blocks: seeded noise, note-to-frequency conversion, the
 * envelope, biquad filters and two mixers. All three filter factories go through `design`, which
 * divides every coefficient by a0. `process` keeps the last two inputs and outputs, so one filter
 * must be fed its samples in order. The mixers differ only in what happens past the buffer's end.
 */
#include "movie/gen/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {

float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state onto [0, 2); subtracting one gives [-1, 1). For
    // example, a state of 2^31 yields 0.
    return float(double(state_) / 2147483648.0 - 1.0);
}

// Each 12 steps double the frequency, so note 81 gives 880 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double Adsr::at(double t, double holdSec) const {
    // At u = attack the decay term is exp(0) = 1, so attack and decay meet without a jump.
    auto held = [this](double u) {
        if (u < attack) return u / attack;
        double d = (u - attack) / decay;
        return sustain + (1.0 - sustain) * std::exp(-3.0 * d);
    };
    if (t < 0) return 0;
    if (t < holdSec) return held(t);
    double x = (t - holdSec) / release;
    if (x >= 1) return 0;
    // A raised-cosine release leaves the note with no corner at either end.
    return held(holdSec) * 0.5 * (1.0 + std::cos(kPi * x));
}

// The three filters share the cookbook design: only the numerator differs.
Biquad Biquad::design(double rate, double hz, double q, Kind kind) {
    Biquad f;
    // Clamping to 0.49 of the rate keeps w below pi.
    double w = 2 * kPi * std::min(hz, rate * 0.49) / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    double c = std::cos(w);
    switch (kind) {
        case Kind::BandPass:
            f.b0_ = alpha / a0;
            f.b1_ = 0;
            f.b2_ = -alpha / a0;
            break;
        case Kind::LowPass:
            f.b0_ = (1 - c) / 2 / a0;
            f.b1_ = (1 - c) / a0;
            f.b2_ = (1 - c) / 2 / a0;
            break;
        case Kind::HighPass:
            f.b0_ = (1 + c) / 2 / a0;
            f.b1_ = -(1 + c) / a0;
            f.b2_ = (1 + c) / 2 / a0;
            break;
    }
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::bandPass(double rate, double hz, double q) { return design(rate, hz, q, Kind::BandPass); }
Biquad Biquad::lowPass(double rate, double hz, double q) { return design(rate, hz, q, Kind::LowPass); }
Biquad Biquad::highPass(double rate, double hz, double q) { return design(rate, hz, q, Kind::HighPass); }

float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
}

void mixWrapped(Samples& dst, const Samples& src, long offset, float gain) {
    const long n = long(dst.size());
    if (n == 0) return;
    // The double modulo also wraps negative offsets: with an offset of -1 and n = 100, mixing
    // starts at 99.
    long at = ((offset % n) + n) % n;
    for (float s : src) {
        dst[size_t(at)] += gain * s;
        // A source longer than `dst` wraps more than once and adds onto itself.
        if (++at == n) at = 0;
    }
}

void mixAt(Samples& dst, const Samples& src, long offset, float gain) {
    for (size_t i = 0; i < src.size(); ++i) {
        long at = offset + long(i);
        if (at >= 0 && at < long(dst.size())) dst[size_t(at)] += gain * src[i];
    }
}

}  // namespace sounds
