// Percussion: pitched sweeps for the drums' bodies and filtered seeded noise for everything that
// rattles. Every hit opens with a ramp of a millisecond or two so that it never starts on a jump.
#include <algorithm>
#include <cmath>

#include "movie/gen/sounds/Synth.h"

namespace sounds {
namespace {

// Holds the rate and velocity of one hit and allocates seconds × rate samples, which each render
// function fills and returns.
struct Hit {
    double rate, vel;
    Samples out;
    Hit(double r, double v, double seconds) : rate(r), vel(v), out(size_t(seconds * r)) {}
    double t(size_t i) const { return i / rate; }
    // Onset ramp times a fade over the last 10 % so the tail lands exactly on zero.
    double edge(size_t i, double ramp = 0.0015) const {
        // For 0.35 s at 48000 Hz there are 16800 samples; the fade starts at 15120, so the last
        // sample is scaled by 1/1680.
        double fadeStart = out.size() * 0.9;
        double tail = i < fadeStart ? 1.0 : (out.size() - double(i)) / (out.size() - fadeStart);
        return std::min(1.0, t(i) / ramp) * tail;
    }
};

Samples kick(double rate, double vel) {
    Hit h(rate, vel, 0.35);
    double phase = 0;
    for (size_t i = 0; i < h.out.size(); ++i) {
        // The pitch falls from 155 Hz towards 45 Hz with a 30 ms time constant; the phase is
        // accumulated so that the sweep stays continuous.
        double t = h.t(i), f = 45 + 110 * std::exp(-t / 0.03);
        phase += 2 * kPi * f / rate;
        h.out[i] = float(vel * h.edge(i) * std::exp(-t / 0.13) * std::sin(phase));
    }
    return h.out;
}

Samples snare(double rate, double vel, uint32_t seed) {
    Hit h(rate, vel, 0.25);
    Noise noise(seed);
    Biquad body = Biquad::bandPass(rate, 2200, 0.6);
    for (size_t i = 0; i < h.out.size(); ++i) {
        double t = h.t(i);
        // A 185 Hz tone that dies within about 40 ms, under band-passed noise that decays over 65
        // ms.
        double tone = 0.5 * std::exp(-t / 0.04) * std::sin(2 * kPi * 185 * t);
        double rattle = 1.6 * std::exp(-t / 0.065) * body.process(noise.next());
        h.out[i] = float(vel * h.edge(i) * (tone + rattle));
    }
    return h.out;
}

// High-passed noise with a decay time; closed and open hats, shaker and the ride's wash.
Samples hiss(double rate, double vel, uint32_t seed, double seconds, double tau, double cutoff,
             double swell) {
    Hit h(rate, vel, seconds);
    Noise noise(seed);
    // The cutoff is capped at 0.38 of the rate, so at 16000 Hz the hats' 7000 Hz becomes 6080 Hz.
    Biquad hp = Biquad::highPass(rate, std::min(cutoff, rate * 0.38), 0.8);
    for (size_t i = 0; i < h.out.size(); ++i) {
        // swell is the attack time: 1 ms for the hats and 15 ms for the shaker.
        double t = h.t(i), env = std::exp(-t / tau) * std::min(1.0, t / swell);
        h.out[i] = float(vel * h.edge(i) * env * hp.process(noise.next()));
    }
    return h.out;
}

Samples rim(double rate, double vel, uint32_t seed) {
    Hit h(rate, vel, 0.08);
    Noise noise(seed);
    Biquad click = Biquad::bandPass(rate, 1700, 5);
    for (size_t i = 0; i < h.out.size(); ++i) {
        double t = h.t(i), env = std::exp(-t / 0.012);
        // A shorter 1 ms ramp than the default, over an 880 Hz tone plus a narrow band-passed
        // noise click.
        h.out[i] = float(vel * h.edge(i, 0.001) * env *
                         (std::sin(2 * kPi * 880 * t) + 3 * click.process(noise.next())));
    }
    return h.out;
}

Samples frameDrum(double rate, double vel, uint32_t seed) {
    Hit h(rate, vel, 0.6);
    Noise noise(seed);
    Biquad skin = Biquad::lowPass(rate, 400, 0.7);
    double phase = 0;
    for (size_t i = 0; i < h.out.size(); ++i) {
        // The pitch glides from 112 Hz down to 92 Hz, an overtone at 2.1 times the phase fades
        // over 80 ms, and a low-passed noise slap lasts about 20 ms.
        double t = h.t(i), f = 92 + 20 * std::exp(-t / 0.05);
        phase += 2 * kPi * f / rate;
        double s = std::sin(phase) + 0.3 * std::sin(2.1 * phase) * std::exp(-t / 0.08);
        s += 0.6 * std::exp(-t / 0.02) * skin.process(noise.next());
        h.out[i] = float(vel * h.edge(i, 0.003) * std::exp(-t / 0.22) * s);
    }
    return h.out;
}

// Metal: a handful of inharmonic partials (below Nyquist) plus a little wash.
Samples metal(double rate, double vel, uint32_t seed, double base, double seconds, double tau, double wash) {
    Hit h(rate, vel, seconds);
    Noise noise(seed);
    Biquad hp = Biquad::highPass(rate, rate * 0.3, 0.7);
    const double ratios[4] = {1.0, 1.48, 2.03, 2.76};
    for (size_t i = 0; i < h.out.size(); ++i) {
        double t = h.t(i), s = 0;
        for (double r : ratios)
            if (base * r < rate * 0.45) s += std::sin(2 * kPi * base * r * t) / r;
        s = 0.5 * s + wash * hp.process(noise.next());
        h.out[i] = float(vel * h.edge(i, 0.001) * std::exp(-t / tau) * s);
    }
    return h.out;
}

Samples clap(double rate, double vel, uint32_t seed) {
    Hit h(rate, vel, 0.22);
    Noise noise(seed);
    Biquad body = Biquad::bandPass(rate, 1200, 1.2);
    for (size_t i = 0; i < h.out.size(); ++i) {
        // The envelope restarts every 11 ms, giving bursts at 0, 11 and 22 ms; after 33 ms a
        // single decay of 50 ms takes over.
        double t = h.t(i), env = std::exp(-std::fmod(t, 0.011) / 0.003);
        if (t > 0.033) env = std::exp(-(t - 0.033) / 0.05);
        h.out[i] = float(vel * h.edge(i) * env * 2.5 * body.process(noise.next()));
    }
    return h.out;
}

}  // namespace

// The hats and the shaker share hiss and differ in length, decay, cutoff and attack; the ride,
// crash and triangle share metal. The kick ignores the seed.
Samples renderDrum(Drum d, double rate, double velocity, uint32_t seed) {
    switch (d) {
        case Drum::Kick:
            return kick(rate, velocity);
        case Drum::Snare:
            return snare(rate, velocity, seed);
        case Drum::HatClosed:
            return hiss(rate, velocity, seed, 0.07, 0.016, 7000, 0.001);
        case Drum::HatOpen:
            return hiss(rate, velocity, seed, 0.35, 0.09, 7000, 0.001);
        case Drum::Shaker:
            return hiss(rate, velocity, seed, 0.1, 0.03, 5000, 0.015);
        case Drum::Rim:
            return rim(rate, velocity, seed);
        case Drum::FrameDrum:
            return frameDrum(rate, velocity, seed);
        case Drum::Ride:
            return metal(rate, velocity, seed, 1230, 0.8, 0.3, 0.6);
        case Drum::Crash:
            return metal(rate, velocity, seed, 540, 2.2, 0.8, 1.4);
        case Drum::Triangle:
            return metal(rate, velocity, seed, 1500, 1.2, 0.45, 0.0);
        case Drum::Clap:
            return clap(rate, velocity, seed);
    }
    // This is reached only when d holds a value outside the listed cases, and it yields empty
    // samples.
    return {};
}

}  // namespace sounds
