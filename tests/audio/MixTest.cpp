// The game's mix on buffers: every sound at its own level, many at once turned down without clipping,
// and stops that fade out instead of cutting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MixerOutput.h"
#include "app/VoiceMixer.h"
#include "movie/Assets.h"
#include "tests/sounds/WavFile.h"

namespace {

using app::Clip;
using app::VoiceMixer;

const Clip& clip(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Clip>> cache;
    auto& c = cache[name];
    if (!c) {
        std::string error;
        c = app::decodeClip(assets::get("sounds/" + name + ".wav"), error);
        if (!c) throw std::runtime_error(name + ": " + error);
    }
    return *c;
}

std::vector<int16_t> render(VoiceMixer& mix, size_t frames) {
    std::vector<int16_t> out(2 * frames);
    mix.mix(out.data(), frames);
    return out;
}

int peakOf(const std::vector<int16_t>& x) {
    int peak = 0;
    for (int16_t s : x) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

double db(double sample) { return 20 * std::log10(sample / 32768); }

const size_t kDelay = app::PeakLimiter::kLookahead - 1;

// A sound alone is not touched: each comes out exactly as decoded (the jingles, already at the mix
// format, exactly as in their files), and with its file's peak.
TEST(Mix, EachSoundAloneComesOutAtItsOwnLevel) {
    for (const char* name :
         {"shutter", "restart", "jingle1", "jingle2", "music1", "music2", "music3", "music4"}) {
        SCOPED_TRACE(name);
        const Clip& c = clip(name);
        VoiceMixer mix;
        ASSERT_TRUE(mix.start(c, 1));
        auto out = render(mix, c.frames() + kDelay);
        EXPECT_TRUE(
            std::all_of(out.begin(), out.begin() + long(2 * kDelay), [](int16_t s) { return s == 0; }));
        EXPECT_TRUE(std::equal(c.samples.begin(), c.samples.end(), out.begin() + long(2 * kDelay)));

        auto file = soundtest::parseWav(assets::get(std::string("sounds/") + name + ".wav"));
        EXPECT_EQ(c.frames(), file.frames() * VoiceMixer::kRate / size_t(file.rate))
            << "lasts as long as its file";
        const double filePeak = db(peakOf(file.samples)), outPeak = db(peakOf(out));
        if (file.rate == VoiceMixer::kRate && file.channels == 2) {
            EXPECT_EQ(c.samples, file.samples);
            EXPECT_NEAR(outPeak, filePeak, 0.5);
        } else {
            // The waveform an 11 kHz file describes rises between its samples: at four times the rate
            // those peaks show (up to 1 dB above the sample peak with any faithful resampler).
            EXPECT_GE(outPeak, filePeak - 0.5);
            EXPECT_LE(outPeak, filePeak + 1.0);
        }
        std::printf("%-8s file peak %6.2f dBFS, mixed alone %6.2f dBFS\n", name, filePeak, outPeak);
    }
}

// Forty shutter clicks a millisecond apart over the loudest music: the raw sum is far past full scale;
// the mix is turned down to just under it, never clips, and returns to untouched once they are over.
TEST(Mix, ABurstOfLoudSoundsIsLimitedWithoutClipping) {
    VoiceMixer mix;
    mix.start(clip("music2"), 1);
    std::vector<int16_t> out = render(mix, 4410);
    for (int i = 0; i < 40; ++i) {
        mix.start(clip("shutter"), 1);
        auto part = render(mix, 44);
        out.insert(out.end(), part.begin(), part.end());
    }
    auto rest = render(mix, 44100);
    out.insert(out.end(), rest.begin(), rest.end());

    const auto& shutter = clip("shutter").samples;
    EXPECT_GT(40 * peakOf(shutter), 32768 * 4) << "the test needs a sum far past full scale";
    size_t run = 0, longest = 0;
    for (int16_t s : out) {
        run = std::abs(int(s)) >= 32767 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 2u);
    const int peak = peakOf(out);
    EXPECT_LE(peak, std::lround(app::PeakLimiter::kCeiling * 32768) + 1);
    EXPECT_GE(db(peak), db(app::PeakLimiter::kCeiling * 32768) - 0.5) << "turned down, not muted";
    std::printf("40 clicks over music: peak %.2f dBFS, longest full-scale run %zu\n", db(peak), longest);

    // Once the clicks have rung out, the music passes untouched again.
    render(mix, 2 * 44100);
    EXPECT_EQ(mix.limiter().gain(), 1.0);
}

// Music at its loudest, stopped: the output fades to silence within 5 ms with no step larger than the
// music's own largest, and a sound started with the stop plays from its very first frame.
TEST(Mix, StopFadesOutAndASoundStartedWithItPlaysFromItsBeginning) {
    const Clip& music = clip("music1");
    int largestStep = 0;
    size_t loudest = 0;
    for (size_t i = 2; i < music.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 2]));
        if (std::abs(music.samples[i]) > std::abs(music.samples[loudest])) loudest = i;
    }
    const size_t stopAt = loudest / 2 - 40;  // 40 frames before the loudest moment

    for (bool withJingle : {false, true}) {
        SCOPED_TRACE(withJingle ? "a jingle started with the stop" : "stop alone");
        VoiceMixer mix;
        mix.start(music, 1);
        auto out = render(mix, stopAt);
        mix.stopAll();
        if (withJingle) mix.start(clip("jingle1"), 1);
        EXPECT_EQ(mix.playing(), withJingle ? 1u : 0u);
        auto after = render(mix, 44100 / 10);
        out.insert(out.end(), after.begin(), after.end());

        // Up to the stop (as heard, after the limiter's delay) the output is the music itself.
        const size_t heardStop = stopAt + kDelay;
        EXPECT_TRUE(std::equal(out.begin() + long(2 * kDelay), out.begin() + long(2 * heardStop),
                               music.samples.begin()));
        const size_t silentFrom = heardStop + 44100 * 5 / 1000;
        if (!withJingle) {
            int step = 0;
            for (size_t i = 2 * heardStop; i < out.size(); ++i)
                step = std::max(step, std::abs(out[i] - out[i - 2]));
            std::printf("stop in loud music: largest step after it %d, the music's own largest %d\n", step,
                        largestStep);
            EXPECT_LE(step, largestStep);
            EXPECT_TRUE(
                std::all_of(out.begin() + long(2 * silentFrom), out.end(), [](int16_t s) { return s == 0; }));
            EXPECT_NE(out[2 * heardStop], 0) << "the stop fell on a silent stretch";
        } else {
            // Past the fade, only the jingle remains, from its first frame.
            const auto& jingle = clip("jingle1").samples;
            EXPECT_TRUE(std::equal(out.begin() + long(2 * silentFrom), out.end(),
                                   jingle.begin() + long(2 * (silentFrom - heardStop))));
        }
        EXPECT_EQ(mix.fading(), 0u);
    }
}

// A looping sound plays its passes back to back, and a stop also ends the passes it had left.
TEST(Mix, LoopsPlayBackToBackAndStopEndsThem) {
    const Clip& blip = clip("restart");
    VoiceMixer mix;
    mix.start(blip, 3);
    auto out = render(mix, 3 * blip.frames() + kDelay + 100);
    for (size_t pass = 0; pass < 3; ++pass)
        EXPECT_TRUE(std::equal(blip.samples.begin(), blip.samples.end(),
                               out.begin() + long(2 * (kDelay + pass * blip.frames()))))
            << "pass " << pass;
    EXPECT_EQ(mix.playing(), 0u);

    // The music, converted to the mix rate, still joins its end to its start without a step.
    for (const char* name : {"music1", "music2", "music3", "music4"}) {
        const auto& x = clip(name).samples;
        double meanStep = 0;
        for (size_t i = 2; i < x.size(); ++i) meanStep += std::abs(x[i] - x[i - 2]);
        meanStep /= double(x.size() - 2);
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_LE(std::abs(x[size_t(ch)] - x[x.size() - 2 + size_t(ch)]), meanStep)
                << name << " channel " << ch;
    }

    mix.start(blip, 1000);
    render(mix, blip.frames() / 2);
    mix.stopAll();
    render(mix, VoiceMixer::kFadeFrames);
    EXPECT_EQ(mix.playing() + mix.fading(), 0u);
}

// The game may start its full 32 sounds again right after a stop: the voices still fading take no room.
TEST(Mix, FadingVoicesLeaveRoomForNewOnes) {
    VoiceMixer mix;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 32; ++i) EXPECT_TRUE(mix.start(clip("restart"), 1));
        mix.stopAll();
    }
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(mix.start(clip("restart"), 1));
    EXPECT_EQ(mix.playing(), 32u);
    EXPECT_EQ(mix.fading(), 64u);
}

// The limiter alone: untouched below the ceiling, held just under it over a sustained overload, and
// untouched again once the overload has passed.
TEST(Limiter, PassesQuietSignalsAndHoldsLoudOnesUnderTheCeiling) {
    const float ceiling = app::PeakLimiter::kCeiling;
    const size_t frames = 44100;
    std::vector<float> in(2 * 4 * frames);
    uint32_t seed = 12345;
    for (size_t i = 0; i < in.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = float(seed >> 8) / float(1u << 24) * 2 - 1;
        const double tone = std::sin(2 * M_PI * 55 * double(i / 2) / 44100);
        // A second of noise up to the ceiling, a second of a loud bass tone 12 dB over it, two seconds quiet.
        in[i] = i < 2 * frames ? noise * ceiling : i < 4 * frames ? float(4 * ceiling * tone) : noise * 0.5f;
    }
    auto out = in;
    app::PeakLimiter limiter;
    limiter.process(out.data(), 4 * frames);
    const size_t d = limiter.delay();

    // Untouched until the tone comes into the look-ahead window.
    EXPECT_TRUE(std::equal(in.begin(), in.begin() + long(2 * (frames - d - 1)), out.begin() + long(2 * d)));
    float loudPeak = 0;
    for (size_t i = 2 * frames; i < 4 * frames; ++i) loudPeak = std::max(loudPeak, std::abs(out[i + 2 * d]));
    EXPECT_LE(loudPeak, ceiling * (1 + 1e-6f));
    EXPECT_GE(loudPeak, ceiling * 0.99f);
    // A second after the tone ends, the quiet noise passes bit for bit again.
    EXPECT_TRUE(std::equal(in.begin() + long(2 * 3 * frames), in.end() - long(2 * d),
                           out.begin() + long(2 * (3 * frames + d))));
}

}  // namespace
