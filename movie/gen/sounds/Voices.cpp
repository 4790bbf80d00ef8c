// The pitched instruments. Each is a few lines of additive or FM synthesis under an envelope; partials
// above the Nyquist limit are left out so that high notes at 11 kHz do not fold back as noise.
#include <algorithm>
#include <cmath>

#include "movie/gen/sounds/Synth.h"

namespace sounds {
namespace {

struct Note {
    double rate, hz, hold, vel;
    double length(double release) const { return hold + release; }
    size_t samples(double release) const { return size_t(length(release) * rate); }
    double nyquist() const { return rate * 0.45; }
};

// Vibrato that fades in after `delay` seconds, as a player's would.
double vibrato(double t, double delay, double rateHz, double semitones) {
    double depth = std::clamp((t - delay) / 0.25, 0.0, 1.0) * semitones;
    return std::pow(2.0, depth * std::sin(2 * kPi * rateHz * t) / 12.0);
}

Samples pluckBass(const Note& n, double woodiness) {
    Adsr env{0.004, 0.3, woodiness > 0 ? 0.25 : 0.5, 0.05};
    Samples out(n.samples(env.release));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, p = 2 * kPi * n.hz * t, bright = std::exp(-t / (0.12 + woodiness));
        double s = std::sin(p) + bright * (0.4 * std::sin(2 * p) + 0.15 * std::sin(3 * p));
        out[i] = float(n.vel * env.at(t, n.hold) * s);
    }
    return out;
}

// Frequency modulation: one modulator at `ratio` times the pitch with a decaying index.
Samples fm(const Note& n, Adsr env, double ratio, double index0, double index1, double indexTau) {
    Samples out(n.samples(env.release));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, index = index1 + (index0 - index1) * std::exp(-t / indexTau);
        double mod = ratio * n.hz < n.nyquist() ? index * std::sin(2 * kPi * ratio * n.hz * t) : 0;
        out[i] = float(n.vel * env.at(t, n.hold) * std::sin(2 * kPi * n.hz * t + mod));
    }
    return out;
}

// Mallets ring on their own: the hold only decides when they are damped.
Samples mallet(const Note& n, double ratio, double index, double ringTau) {
    Adsr gate{0.002, 1, 1, 0.06};
    Samples out(n.samples(gate.release));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, mod = ratio * n.hz < n.nyquist() ? index * std::exp(-t / 0.03) : 0;
        double s = std::sin(2 * kPi * n.hz * t + mod * std::sin(2 * kPi * ratio * n.hz * t));
        out[i] = float(n.vel * gate.at(t, n.hold) * std::exp(-t / ringTau) * s);
    }
    return out;
}

Samples pulseLead(const Note& n) {
    Adsr env{0.01, 0.2, 0.65, 0.06};
    Samples out(n.samples(env.release));
    // A quarter-duty pulse, softened above 2.5 kHz; the weights follow the written pitch.
    std::vector<double> weight;
    for (int k = 1; k * n.hz * 1.02 < std::min(n.nyquist(), 9000.0); ++k)
        weight.push_back(std::sin(k * kPi * 0.25) / k / (1.0 + std::pow(k * n.hz / 2500.0, 2)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, s = 0;
        phase += 2 * kPi * n.hz * vibrato(t, 0.15, 5.5, 0.2) / n.rate;
        for (size_t k = 0; k < weight.size(); ++k) s += weight[k] * std::cos(double(k + 1) * phase);
        out[i] = float(n.vel * env.at(t, n.hold) * s);
    }
    return out;
}

// Three slightly detuned saws: the beating between them is what makes it sound like a section.
Samples strings(const Note& n) {
    Adsr env{0.15, 0.3, 0.85, 0.3};
    Samples out(n.samples(env.release));
    struct Partial {
        double hz, weight, phase;
    };
    std::vector<Partial> partials;
    for (double cents : {-7.0, 0.0, 6.0}) {
        double f = n.hz * std::pow(2.0, cents / 1200.0);
        for (int k = 1; k * f < std::min(n.nyquist(), 6000.0); ++k)  // the rest is too faint to matter
            partials.push_back({k * f, 1.0 / (k * (1.0 + std::pow(k * f / 1800.0, 2))) / 3, k * cents * 0.4});
    }
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, s = 0;
        for (const auto& p : partials) s += p.weight * std::sin(2 * kPi * p.hz * t + p.phase);
        out[i] = float(n.vel * env.at(t, n.hold) * s);
    }
    return out;
}

Samples flute(const Note& n, uint32_t seed) {
    Adsr env{0.05, 0.15, 0.85, 0.09};
    Samples out(n.samples(env.release));
    Noise noise(seed);
    Biquad breath = Biquad::bandPass(n.rate, n.hz * 2, 2);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, f = n.hz * vibrato(t, 0.2, 5.0, 0.15);
        phase += 2 * kPi * f / n.rate;
        double s = std::sin(phase) + 0.15 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
        s += 0.25 * breath.process(noise.next());
        out[i] = float(n.vel * env.at(t, n.hold) * s);
    }
    return out;
}

// A plucked string: every partial starts together and the higher ones die sooner.
Samples harp(const Note& n) {
    Adsr gate{0.002, 1, 1, 0.08};
    Samples out(n.samples(gate.release));
    std::vector<double> amp, fall;
    for (int k = 1; k <= 8 && k * n.hz < n.nyquist(); ++k) {
        amp.push_back(1.0 / std::pow(k, 1.6));
        fall.push_back(std::exp(-(1.5 + 0.6 * k * k) / n.rate));
    }
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, s = 0;
        for (size_t k = 0; k < amp.size(); ++k) {
            s += amp[k] * std::sin(2 * kPi * double(k + 1) * n.hz * t);
            amp[k] *= fall[k];
        }
        out[i] = float(n.vel * gate.at(t, n.hold) * s);
    }
    return out;
}

Samples organ(const Note& n) {
    Adsr env{0.006, 0.1, 1.0, 0.04};
    Samples out(n.samples(env.release));
    const double ratio[5] = {1, 2, 3, 4, 6}, level[5] = {1, 0.7, 0.45, 0.3, 0.15};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, s = 0;
        for (int k = 0; k < 5; ++k)
            if (ratio[k] * n.hz < n.nyquist()) s += level[k] * std::sin(2 * kPi * ratio[k] * n.hz * t);
        double tremolo = 1.0 - 0.08 * (1 - std::cos(2 * kPi * 6.2 * t));
        out[i] = float(n.vel * env.at(t, n.hold) * tremolo * s / 2);
    }
    return out;
}

// Brass opens up as it gets louder: the modulation index follows the envelope.
Samples brass(const Note& n) {
    Adsr env{0.04, 0.15, 0.75, 0.07};
    Samples out(n.samples(env.release));
    Biquad mute = Biquad::lowPass(n.rate, 1800, 0.9);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / n.rate, f = n.hz * vibrato(t, 0.25, 5.2, 0.12), e = env.at(t, n.hold);
        phase += 2 * kPi * f / n.rate;
        double s = std::sin(phase + (0.5 + 1.8 * e) * std::sin(phase));
        out[i] = float(n.vel * e * mute.process(float(s)));
    }
    return out;
}

}  // namespace

Samples renderVoice(Voice v, double rate, double midiNote, double holdSec, double velocity, uint32_t seed) {
    Note n{rate, midiToHz(midiNote), holdSec, velocity};
    switch (v) {
        case Voice::PluckBass:
            return pluckBass(n, 0);
        case Voice::UprightBass:
            return pluckBass(n, 0.2);
        case Voice::EPiano:
            return fm(n, {0.003, 0.6, 0.25, 0.08}, 1.0, 1.8, 0.25, 0.25);
        case Voice::Pulse:
            return pulseLead(n);
        case Voice::Marimba:
            return mallet(n, 4.0, 1.8, 0.3);
        case Voice::Celesta:
            return mallet(n, 3.5, 1.6, 1.1);
        case Voice::Strings:
            return strings(n);
        case Voice::Flute:
            return flute(n, seed);
        case Voice::Harp:
            return harp(n);
        case Voice::Organ:
            return organ(n);
        case Voice::Brass:
            return brass(n);
    }
    return {};
}

}  // namespace sounds
