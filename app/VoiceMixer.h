#pragma once
// The game's sound mix on plain buffers, apart from any audio device: voices summed at their own level,
// a peak limiter on the sum, and stops that fade each voice out over a few milliseconds. The device's
// callback (MixerOutput) feeds it; tests and benchmarks drive it directly.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

// 16-bit stereo frames at the mix rate, interleaved left, right.
struct Clip {
    std::vector<int16_t> samples;
    size_t frames() const { return samples.size() / 2; }
};

// A look-ahead peak limiter for interleaved stereo float samples (full scale 1.0). The signal is delayed
// by `lookahead - 1` frames; the gain for each frame is the smallest any frame of the last `hold` (at
// least the look-ahead window) needs to stay under the ceiling, then a release that climbs back towards
// 1 no faster than that allows, then averaged over the look-ahead window. The average of values that are each
// no larger than what a frame needs is no larger either, so no frame ever leaves above the ceiling, and the
// gain only ever moves by ramps `lookahead` frames long. Below the ceiling the gain is exactly 1 and samples
// pass unchanged, only delayed.
class PeakLimiter {
  public:
    // The defaults (chosen by measurement, see VoiceMixer.cpp): -0.3 dBFS ceiling, a 1.45 ms attack at
    // 44.1 kHz, a 20 ms hold and a release with an 80 ms time constant.
    static constexpr float kCeiling = 0.966f;
    static constexpr size_t kLookahead = 64;
    static constexpr double kReleaseSec = 0.08;

    static constexpr double kHoldSec = 0.02;

    explicit PeakLimiter(double rate = 44100, size_t lookahead = kLookahead, double holdSec = kHoldSec,
                         double releaseSec = kReleaseSec, float ceiling = kCeiling);

    // Limits `frames` frames of `stereo` in place.
    void process(float* stereo, size_t frames);
    // Frames by which the output lags the input.
    size_t delay() const { return lookahead_ - 1; }
    // The gain applied to the last frame processed (1 when the limiter is idle).
    double gain() const { return lastGain_; }

  private:
    float ceiling_;
    size_t lookahead_, hold_;
    double releaseCoef_;
    // Delay line of the last `lookahead` input frames, ring-indexed by frame count.
    std::vector<float> delayLine_;
    // Sliding minimum of the needed gain over the hold window: (frame, gain) pairs, gains rising front to
    // back.
    std::vector<uint64_t> minFrame_;
    std::vector<float> minGain_;
    size_t minHead_ = 0, minSize_ = 0;
    // The held-and-released gain of the last `lookahead` frames, their sum, and how many are below 1.
    std::vector<double> held_;
    double heldSum_;
    size_t heldBelowOne_ = 0;
    double release_ = 1;
    double lastGain_ = 1;
    uint64_t frame_ = 0;
};

// Voices summed at their own level, then limited, into 16-bit stereo.
class VoiceMixer {
  public:
    static constexpr int kRate = 44100;
    // A stopped voice fades out over 4 ms (raised cosine): no step, and gone well within 5 ms.
    static constexpr size_t kFadeFrames = 176;
    // A bound on voices at once, kept for safety only: the game itself never asks for more than 32, and
    // fading voices are not counted.
    static constexpr size_t kMaxVoices = 64;

    VoiceMixer();

    // Plays `clip` `times` times back to back from its first frame. `clip` must outlive its voice.
    // False when kMaxVoices are already playing.
    bool start(const Clip& clip, int times);
    // Every playing voice starts its fade; a voice started afterwards plays in full.
    void stopAll();
    // Mixes the next `frames` frames into `out` (interleaved stereo).
    void mix(int16_t* out, size_t frames);

    size_t playing() const { return voices_.size(); }
    size_t fading() const { return fading_.size(); }
    const PeakLimiter& limiter() const { return limiter_; }

  private:
    struct Voice {
        const Clip* clip;
        size_t pos;     // next frame of the clip
        int timesLeft;  // passes still to play, this one included
        size_t faded;   // frames of the fade already played (fading voices only)
    };
    static constexpr size_t kBlock = 512;
    // Adds up to `frames` frames of `v` into bus_; false once the voice has finished.
    bool addVoice(Voice& v, size_t frames, bool fade);
    void mixBlock(int16_t* out, size_t frames);

    std::vector<Voice> voices_, fading_;
    std::vector<float> bus_;
    std::vector<float> fadeCurve_;
    PeakLimiter limiter_;
};

}  // namespace app
