#include "app/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace app {

// The limiter's constants, from measurements of the mix at 44.1 kHz:
// - Ceiling -0.3 dBFS: after rounding to 16 bits no sample reaches full scale, while the loudest sound
//   the game has (the shutter click, -1 dBFS in its file and after resampling) stays under it and
//   passes untouched.
// - Hold 20 ms: the gain a peak needs is kept that long before it may rise, half a period of a 25 Hz
//   tone. Without it the gain climbs between the crests of a bass note and dips again at each one: a
//   50 Hz tone pushed 12 dB over the ceiling came out with 5.2% distortion (80 ms release), 3.2% even
//   with a 160 ms release; with the hold, 0.0% at every look-ahead from 32 to 128 frames and every
//   release from 40 to 160 ms.
// - Look-ahead 64 frames (1.45 ms): the length of the ramp into a reduction. With the hold in place
//   the measured distortion no longer depended on it, so it is kept short: it is also the delay the
//   limiter adds, small beside the device's own 23 ms buffer, while a ramp of 64 frames still spans a
//   whole period of everything above 700 Hz, where a click's energy lies.
// - Release time constant 80 ms: forty shutter clicks a millisecond apart over music are back within
//   1 dB of full level about 0.24 s after the last one starts (0.15 s at 20 ms, 0.18 s at 40 ms,
//   0.36 s at 160 ms), and the gain is back to exactly 1 about 0.8 s after it. The sustained-tone
//   figures above were alike from 40 to 160 ms, so the choice is the recovery: within a quarter of a
//   second, with the release still four times the hold.
PeakLimiter::PeakLimiter(double rate, size_t lookahead, double holdSec, double releaseSec, float ceiling)
    : ceiling_(ceiling),
      lookahead_(std::max<size_t>(1, lookahead)),
      hold_(std::max(lookahead_, size_t(std::lround(holdSec * rate)))),
      releaseCoef_(1.0 - std::exp(-1.0 / (std::max(1e-4, releaseSec) * rate))),
      delayLine_(2 * lookahead_, 0.0f),
      minFrame_(hold_ + 1),
      minGain_(hold_ + 1),
      held_(lookahead_, 1.0),
      heldSum_(double(lookahead_)) {}

void PeakLimiter::process(float* stereo, size_t frames) {
    const size_t L = lookahead_, cap = minGain_.size();
    for (size_t i = 0; i < frames; ++i, ++frame_) {
        float* s = stereo + 2 * i;
        const float peak = std::max(std::abs(s[0]), std::abs(s[1]));
        const float need = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // Sliding minimum of `need` over the last `hold_` frames (at least the look-ahead window).
        while (minSize_ > 0 && minGain_[(minHead_ + minSize_ - 1) % cap] >= need) --minSize_;
        const size_t back = (minHead_ + minSize_) % cap;
        minFrame_[back] = frame_;
        minGain_[back] = need;
        ++minSize_;
        if (minFrame_[minHead_] + hold_ <= frame_) {
            minHead_ = (minHead_ + 1) % cap;
            --minSize_;
        }
        const double windowMin = minGain_[minHead_];

        // Release towards 1, never above what the window needs; snapped to exactly 1 once within 1e-4
        // (a step of a thousandth of a dB, three units at full scale), so that the limiter falls back to
        // passing samples through untouched.
        release_ = std::min(windowMin, release_ + releaseCoef_ * (1.0 - release_));
        if (release_ > 1.0 - 1e-4) release_ = 1.0;

        // Average of the held gains of the last L frames.
        const size_t slot = size_t(frame_ % L);
        const double old = held_[slot];
        held_[slot] = release_;
        heldBelowOne_ += size_t(release_ < 1.0);
        heldBelowOne_ -= size_t(old < 1.0);
        double gain = 1.0;
        if (heldBelowOne_ == 0) {
            heldSum_ = double(L);  // exact again, whatever rounding the running sum gathered
        } else {
            heldSum_ += release_ - old;
            gain = std::min(1.0, heldSum_ / double(L));
        }
        lastGain_ = gain;

        // The delay line: write this frame, read the one L - 1 frames back.
        delayLine_[2 * slot] = s[0];
        delayLine_[2 * slot + 1] = s[1];
        const size_t out = (slot + 1) % L;
        if (gain == 1.0) {
            s[0] = delayLine_[2 * out];
            s[1] = delayLine_[2 * out + 1];
        } else {
            s[0] = float(delayLine_[2 * out] * gain);
            s[1] = float(delayLine_[2 * out + 1] * gain);
        }
    }
}

VoiceMixer::VoiceMixer() : bus_(2 * kBlock), fadeCurve_(kFadeFrames), limiter_(kRate) {
    for (size_t k = 0; k < kFadeFrames; ++k)
        fadeCurve_[k] = float(0.5 * (1.0 + std::cos(M_PI * double(k + 1) / double(kFadeFrames + 1))));
    voices_.reserve(kMaxVoices);
    fading_.reserve(2 * kMaxVoices);
}

bool VoiceMixer::start(const Clip& clip, int times) {
    if (voices_.size() >= kMaxVoices) return false;
    if (clip.frames() == 0) return true;  // nothing to hear
    voices_.push_back({&clip, 0, std::max(1, times), 0});
    return true;
}

void VoiceMixer::stopAll() {
    for (auto& v : voices_) fading_.push_back({v.clip, v.pos, v.timesLeft, 0});
    voices_.clear();
}

bool VoiceMixer::addVoice(Voice& v, size_t frames, bool fade) {
    constexpr float kScale = 1.0f / 32768.0f;  // a power of two: every 16-bit sample converts exactly
    const size_t length = v.clip->frames();
    size_t done = 0;
    while (done < frames) {
        if (fade && v.faded >= kFadeFrames) return false;
        if (v.pos >= length) {
            if (--v.timesLeft <= 0) return false;
            v.pos = 0;
        }
        size_t n = std::min(frames - done, length - v.pos);
        if (fade) n = std::min(n, kFadeFrames - v.faded);
        const int16_t* src = v.clip->samples.data() + 2 * v.pos;
        float* dst = bus_.data() + 2 * done;
        if (fade) {
            for (size_t k = 0; k < n; ++k) {
                const float g = fadeCurve_[v.faded + k] * kScale;
                dst[2 * k] += float(src[2 * k]) * g;
                dst[2 * k + 1] += float(src[2 * k + 1]) * g;
            }
            v.faded += n;
        } else {
            for (size_t k = 0; k < 2 * n; ++k) dst[k] += float(src[k]) * kScale;
        }
        v.pos += n;
        done += n;
    }
    // Finished voices leave at once rather than at the next block.
    if (fade && v.faded >= kFadeFrames) return false;
    return v.pos < length || v.timesLeft > 1;
}

void VoiceMixer::mixBlock(int16_t* out, size_t frames) {
    std::fill(bus_.begin(), bus_.begin() + long(2 * frames), 0.0f);
    std::erase_if(voices_, [&](Voice& v) { return !addVoice(v, frames, false); });
    std::erase_if(fading_, [&](Voice& v) { return !addVoice(v, frames, true); });
    limiter_.process(bus_.data(), frames);
    for (size_t k = 0; k < 2 * frames; ++k)
        out[k] = int16_t(std::clamp(std::lrint(bus_[k] * 32768.0f), -32768L, 32767L));
}

void VoiceMixer::mix(int16_t* out, size_t frames) {
    while (frames > 0) {
        const size_t n = std::min(frames, kBlock);
        mixBlock(out, n);
        out += 2 * n;
        frames -= n;
    }
}

}  // namespace app
