// Sounds decoded by SDL_mixer into the mix format: a converted sound keeps its whole length and its
// ending, a file that is no sound gives a reason, and a decode made without the game's device leaves
// SDL's audio closed as it found it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/MixerOutput.h"
#include "movie/Assets.h"
#include "tests/sounds/WavFile.h"

namespace {

// RMS level in dBFS of `frames` frames of interleaved samples ending at the last one.
double endLevel(const std::vector<int16_t>& samples, int channels, size_t frames) {
    const size_t n = frames * size_t(channels);
    double sum = 0;
    for (size_t i = samples.size() - n; i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
    return 10 * std::log10(sum / double(n) / (32768.0 * 32768.0));
}

bool audioClosed() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) == 0 && SDL_WasInit(SDL_INIT_AUDIO) == 0;
}

// The music loops at the end of its clip, so its last moments must be the file's own, not silence where
// the converter came up short: the last 10 ms at the file's level.
TEST(Decode, ConvertedMusicEndsAsItsFileDoes) {
    for (const char* name : {"music1", "music2", "music3", "music4"}) {
        SCOPED_TRACE(name);
        const auto bytes = assets::get(std::string("sounds/") + name + ".wav");
        const auto file = soundtest::parseWav(bytes);
        ASSERT_NE(file.rate, app::VoiceMixer::kRate) << "the test needs a file the decode converts";
        std::string error;
        auto clip = app::decodeClip(bytes, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->frames(), file.frames() * app::VoiceMixer::kRate / size_t(file.rate));
        const double fileEnd = endLevel(file.samples, file.channels, size_t(file.rate) / 100),
                     clipEnd = endLevel(clip->samples, 2, app::VoiceMixer::kRate / 100);
        EXPECT_NEAR(clipEnd, fileEnd, 1.0);
        std::printf("%s: last 10 ms %.2f dBFS in the file, %.2f dBFS decoded\n", name, fileEnd, clipEnd);
        EXPECT_TRUE(audioClosed()) << "the decode left the mixer open";
    }
}

std::vector<unsigned char> riff(const std::string& body) {
    std::vector<unsigned char> b{'R', 'I', 'F', 'F'};
    const uint32_t size = uint32_t(body.size() + 4);
    for (int i = 0; i < 4; ++i) b.push_back((size >> (8 * i)) & 0xff);
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

TEST(Decode, AFileThatIsNoSoundGivesAReason) {
    // A format chunk for 16-bit PCM with no channels at 11025 Hz, then a short data chunk.
    const std::string noChannels{
        "fmt \x10\0\0\0\x01\0\0\0\x11\x2b\0\0\0\0\0\0\0\0\x10\0data\x04\0\0\0\0\0\0\0", 36};
    const auto music = assets::get("sounds/music1.wav");
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'a', 'v'}},
        {"a RIFF with no chunks", riff("")},
        {"no channels", riff(noChannels)},
        {"cut inside its header", {music.begin(), music.begin() + 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(app::decodeClip(c.bytes, error), nullptr);
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(audioClosed());
    }
}

}  // namespace
