#pragma once
// Building blocks of the sound generator: seeded noise, envelopes, filters and the instrument voices
// that the music, the clicks and the jingles are made of. Every voice renders one note into a fresh
// buffer of samples; the caller decides where it lands. Nothing here reads a clock or a global random
// source, so the same build always writes the same files.
#include <cstdint>
#include <vector>

namespace sounds {

using Samples = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;

// xorshift32: small, fast and the same on every platform.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next();  // uniform in [-1, 1)

  private:
    uint32_t state_;
};

// Frequency in Hz of a MIDI note number (69 = A 440).
double midiToHz(double note);

// Attack / decay / sustain / release envelope for a note held `holdSec` seconds. The attack always
// starts from zero, so a note never begins with a jump.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;
    double at(double t, double holdSec) const;
};

// Second-order filter (RBJ cookbook forms), enough for shaping noise into clicks and hats.
class Biquad {
  public:
    static Biquad bandPass(double rate, double hz, double q);
    static Biquad lowPass(double rate, double hz, double q);
    static Biquad highPass(double rate, double hz, double q);
    float process(float x);

  private:
    enum class Kind { BandPass, LowPass, HighPass };
    static Biquad design(double rate, double hz, double q, Kind kind);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The instruments. Each takes the sample rate, pitch, how long the note is held and its velocity
// (0..1), and returns the note including its release tail.
enum class Voice {
    PluckBass,    // round electric bass
    UprightBass,  // softer, woodier walking bass
    EPiano,       // FM electric piano, for chord stabs
    Pulse,        // bright band-limited pulse lead with delayed vibrato
    Marimba,      // FM mallet, short and woody
    Celesta,      // FM bell, long ringing
    Strings,      // slow detuned saw pad
    Flute,        // breathy sine lead
    Harp,         // plucked string (Karplus-Strong)
    Organ,        // drawbar organ
    Brass,        // muted FM brass lead
};

Samples renderVoice(Voice v, double rate, double midiNote, double holdSec, double velocity, uint32_t seed);

// Percussion, each a one-shot with its own fixed length.
enum class Drum { Kick, Snare, HatClosed, HatOpen, Shaker, Rim, FrameDrum, Ride, Crash, Triangle, Clap };

Samples renderDrum(Drum d, double rate, double velocity, uint32_t seed);

// Adds `src` into `dst` starting at `offset`, wrapping past the end: a loop rendered this way joins
// its end to its beginning as smoothly as any two neighbouring samples inside it.
void mixWrapped(Samples& dst, const Samples& src, long offset, float gain);

// Adds `src` into `dst` starting at `offset`, dropping whatever falls outside.
void mixAt(Samples& dst, const Samples& src, long offset, float gain);

}  // namespace sounds
