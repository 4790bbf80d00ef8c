// The two intro jingles of the logo, in stereo. Their hits fall where the splash animation lands its
// pieces: the first jingle starts with the splash's fifth frame step, its middle pieces land 0.75 s
// later and its outer pieces 2.375 s later; the second starts as the arrows rise, its chords change
// when the zoom starts (0.958 s) and it resolves as the tagline appears (2.54 s).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "movie/gen/sounds/Catalogue.h"

namespace sounds {
namespace {

class Stereo {
  public:
    Stereo(double rate, size_t samples) : rate_(rate), left_(samples, 0.0f), right_(samples, 0.0f) {}

    // Equal-power pan from `panFrom` to `panTo` (-1 left, 1 right) over the sound's length.
    void add(const Samples& s, double atSec, float gain, double panFrom, double panTo) {
        long start = std::lround(atSec * rate_);
        for (size_t i = 0; i < s.size(); ++i) {
            long at = start + long(i);
            if (at < 0 || at >= long(left_.size())) continue;
            double pan = panFrom + (panTo - panFrom) * double(i) / double(s.size());
            double angle = (pan + 1) * kPi / 4;
            left_[size_t(at)] += float(gain * std::cos(angle) * s[i]);
            right_[size_t(at)] += float(gain * std::sin(angle) * s[i]);
        }
    }
    void add(const Samples& s, double atSec, float gain, double pan) { add(s, atSec, gain, pan, pan); }

    void note(Voice v, double atSec, std::string_view names, double hold, double vel, float gain,
              double pan) {
        for (auto n : melody(std::string(names) + ":1"))
            add(renderVoice(v, rate_, n.midi, hold, vel, seed_++), atSec, gain, pan);
    }
    void drum(Drum d, double atSec, double vel, float gain, double pan = 0) {
        add(renderDrum(d, rate_, vel, seed_++), atSec, gain, pan);
    }

    // Brings the last `seconds` smoothly down to silence so the jingle ends on zero.
    std::vector<Samples> finish(double seconds) {
        size_t n = std::min(left_.size(), size_t(rate_ * seconds));
        for (size_t i = 0; i < n; ++i) {
            float g = float(0.5 - 0.5 * std::cos(kPi * double(i) / double(n)));
            left_[left_.size() - 1 - i] *= g;
            right_[right_.size() - 1 - i] *= g;
        }
        return {left_, right_};
    }

    double rate() const { return rate_; }
    uint32_t nextSeed() { return seed_++; }

  private:
    double rate_;
    Samples left_, right_;
    uint32_t seed_ = 101;
};

// Air rushing past: noise through a band-pass that sweeps up as the swell grows, then stops short.
Samples whoosh(double rate, double seconds, double fromHz, double toHz, uint32_t seed) {
    Samples out(size_t(rate * seconds));
    Noise noise(seed);
    double low = 0, band = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double x = double(i) / double(out.size()), hz = fromHz * std::pow(toHz / fromHz, x);
        double f = 2 * std::sin(kPi * std::min(hz, rate / 8) / rate);
        double high = noise.next() - low - 0.5 * band;
        band += f * high;
        low += f * band;
        double swell = x * x * std::min(1.0, (1 - x) * 20) * std::min(1.0, x * 50);
        out[i] = float(swell * band);
    }
    return out;
}

void ostinato(Stereo& s, double from, double to, std::string_view symbol, double vel0, double vel1) {
    const int order[4] = {0, 1, 2, 1};
    Chord c = chord(symbol, 4);
    const double step = 0.958 / 8;
    int k = 0;
    for (double t = from; t < to - 1e-6; t += step, ++k) {
        double vel = vel0 + (vel1 - vel0) * (t - from) / (to - from);
        Samples n =
            renderVoice(Voice::Marimba, s.rate(), c.tone(order[k % 4] + (k % 8 >= 4 ? 1 : 0)), 0.1, vel, 0);
        s.add(n, t, 0.35f, k % 2 ? 0.35 : -0.35);
    }
}

}  // namespace

std::vector<Samples> firstJingle(double rate, size_t samples) {
    Stereo s(rate, samples);
    s.add(whoosh(rate, 0.8, 300, 3500, 1), -0.05, 0.45f, -0.8, 0.0);  // middle pieces fly in
    // They land: a soft A minor seventh with a celesta climbing through it.
    s.drum(Drum::Kick, 0.75, 0.8, 0.6f);
    s.note(Voice::Strings, 0.75, "A3+C4+E4+G4", 0.9, 0.7, 0.16f, 0);
    s.note(Voice::Marimba, 0.75, "A4+E5", 0.3, 0.9, 0.4f, 0);
    const char* climb[4] = {"E5", "A5", "C6", "E6"};
    for (int i = 0; i < 4; ++i)
        s.note(Voice::Celesta, 0.75 + 0.12 * i, climb[i], 0.3, 0.8, 0.3f, i % 2 ? 0.5 : -0.5);
    // The outer pieces fly in from both sides over a rising figure on the dominant.
    s.add(whoosh(rate, 1.05, 250, 5000, 2), 1.375, 0.4f, 0.8, 0.1);
    s.add(whoosh(rate, 1.05, 280, 4500, 3), 1.375, 0.3f, -0.8, -0.1);
    ostinato(s, 1.375, 2.375, "G", 0.4, 0.9);
    // And the logo is whole: C major with an added ninth, a crash and a sparkle on top.
    s.drum(Drum::Kick, 2.375, 1.0, 0.8f);
    s.drum(Drum::Crash, 2.375, 1.0, 0.25f, 0.2);
    s.note(Voice::Strings, 2.375, "C3+G3+C4+E4+G4", 0.55, 0.8, 0.14f, 0);
    s.note(Voice::EPiano, 2.375, "C4+E4+G4+D5", 0.6, 0.8, 0.2f, -0.2);
    s.note(Voice::Celesta, 2.375, "C5+E5+G5+C6", 0.8, 0.8, 0.2f, 0.2);
    const char* sparkle[3] = {"E6", "G6", "C7"};
    for (int i = 0; i < 3; ++i)
        s.note(Voice::Celesta, 2.45 + 0.07 * i, sparkle[i], 0.4, 0.6, 0.15f, -0.6 + 0.6 * i);
    return s.finish(0.35);
}

std::vector<Samples> secondJingle(double rate, size_t samples) {
    Stereo s(rate, samples);
    // The arrows rise and the zoom begins: F, G, then G7 leaning towards home.
    ostinato(s, 0.0, 0.958, "F", 0.4, 0.6);
    ostinato(s, 0.958, 1.75, "G", 0.6, 0.75);
    ostinato(s, 1.75, 2.54, "G7", 0.75, 0.95);
    const struct {
        double at, hold;
        const char *strings, *bass;
    } harmony[3] = {
        {0.0, 0.9, "F3+A3+C4", "F2"}, {0.958, 0.75, "G3+B3+D4", "G2"}, {1.75, 0.75, "G3+B3+D4+F4", "G2"}};
    for (const auto& h : harmony) {
        s.drum(Drum::Kick, h.at, 0.6, 0.5f);
        s.note(Voice::Strings, h.at, h.strings, h.hold, 0.7, 0.12f, 0);
        s.note(Voice::PluckBass, h.at, h.bass, h.hold, 0.8, 0.4f, 0);
    }
    const char* call[4] = {"G4", "A4", "B4", "D5"};
    for (int i = 0; i < 4; ++i) s.note(Voice::Brass, 0.958 + 0.397 * i, call[i], 0.33, 0.8, 0.3f, 0.1);
    // The side arrows fly in from left and right.
    s.add(whoosh(rate, 1.0, 300, 4500, 4), 1.54, 0.3f, -0.9, -0.1);
    s.add(whoosh(rate, 1.0, 320, 4200, 5), 1.54, 0.3f, 0.9, 0.1);
    // The tagline appears: C major in full, held and left to shimmer.
    s.drum(Drum::Kick, 2.54, 1.0, 0.9f);
    s.drum(Drum::Crash, 2.54, 1.0, 0.3f, -0.2);
    s.note(Voice::Brass, 2.54, "C5+E5+G5", 2.2, 0.9, 0.25f, 0);
    s.note(Voice::Strings, 2.54, "C3+G3+C4+E4+G4+C5", 2.4, 0.8, 0.1f, 0);
    s.note(Voice::PluckBass, 2.54, "C2", 2.2, 0.9, 0.4f, 0);
    const char* arpeggio[4] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i)
        s.note(Voice::Celesta, 2.54 + 0.07 * i, arpeggio[i], 0.5, 0.8, 0.2f, -0.6 + 0.4 * i);
    Noise pick(77);
    const char* sparkle[6] = {"C6", "D6", "E6", "G6", "A6", "C7"};
    for (int i = 0; i < 14; ++i) {
        double at = 3.0 + 0.135 * i + 0.04 * pick.next();
        auto note = sparkle[size_t((pick.next() + 1) * 3) % 6];
        s.note(Voice::Celesta, at, note, 0.3, 0.7 - 0.035 * i, 0.12f, 0.8 * pick.next());
    }
    return s.finish(0.5);
}

}  // namespace sounds
