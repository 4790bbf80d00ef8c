// The sound output on SDL's audio devices through SDL_mixer: heard as a player would through the driver
// that writes the device's stream to a file, silent with one message where there is no device, and one
// message for a sound that cannot play.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/MixerOutput.h"
#include "movie/Assets.h"
#include "tests/sounds/WavFile.h"

namespace {

// Sets environment variables for the life of the object and restores what was there before.
class ScopedEnv {
  public:
    ScopedEnv(std::initializer_list<std::pair<const char*, std::string>> vars) {
        for (auto& [name, value] : vars) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            setenv(name, value.c_str(), 1);
        }
    }
    ~ScopedEnv() {
        for (auto& [name, old] : saved_)
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

rt::SoundDef soundDef(const std::string& name) {
    auto w = soundtest::parseWav(assets::get("sounds/" + name + ".wav"));
    return {name, "sounds/" + name + ".wav", w.rate, w.channels, uint32_t(w.frames())};
}

TEST(Device, WithoutOneTheGameRunsSilentAfterOneMessage) {
    ScopedEnv env{{"SDL_AUDIODRIVER", "no-such-driver"}};
    testing::internal::CaptureStderr();
    auto out = app::MixerOutput::open();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, nullptr);
    EXPECT_NE(err.find("no audio device"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// With the device open, sounds decode through it into the same clips as without one, and the device
// stays open for the game afterwards.
TEST(Device, SoundsDecodeThroughItAsWithoutOne) {
    const auto music = assets::get("sounds/music2.wav");
    std::string error;
    auto alone = app::decodeClip(music, error);
    ASSERT_TRUE(alone) << error;
    ScopedEnv env{{"SDL_AUDIODRIVER", "dummy"}};
    auto out = app::MixerOutput::open();
    ASSERT_TRUE(out);
    auto throughDevice = app::decodeClip(music, error);
    ASSERT_TRUE(throughDevice) << error;
    EXPECT_EQ(throughDevice->samples, alone->samples);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the decode closed the game's mixer";
}

// A sound whose asset is missing or no sound at all: one message the first time it is started, none
// after (it is remembered as silent), and the game goes on.
TEST(Device, ASoundThatCannotPlayIsReportedOnceAndStaysSilent) {
    static const unsigned char notASound[] = "this is no sound";
    static const assets::Entry entry{"sounds/broken.wav", notASound, sizeof notASound};
    static const assets::Registration registration(&entry, 1);
    ScopedEnv env{{"SDL_AUDIODRIVER", "dummy"}};
    auto out = app::MixerOutput::open();
    ASSERT_TRUE(out);
    for (const char* key : {"sounds/broken.wav", "sounds/missing.wav"}) {
        SCOPED_TRACE(key);
        const rt::SoundDef sound{"bad", key, 44100, 2, 100};
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i) out->start(sound, 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(key), std::string::npos) << err;
    }
    testing::internal::CaptureStderr();
    out->start(soundDef("jingle1"), 1);
    out->stopAll();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a good sound still plays";
}

// The first jingle through the disk driver (which writes the device's stream to a file, here about
// twenty times faster than real time): the stream holds the jingle's samples exactly, so its peak is the
// file's.
TEST(Device, AJingleReachesTheDeviceExactlyAsInItsFile) {
    const auto path =
        std::filesystem::temp_directory_path() / ("morvenda-disk-" + std::to_string(::getpid()) + ".raw");
    struct Remove {
        std::filesystem::path p;
        ~Remove() {
            std::error_code ignored;
            std::filesystem::remove(p, ignored);
        }
    } remove{path};
    ScopedEnv env{
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", path.string()}, {"SDL_DISKAUDIODELAY", "1"}};

    const auto jingle = soundtest::parseWav(assets::get("sounds/jingle1.wav"));
    {
        auto out = app::MixerOutput::open();
        if (!out) GTEST_SKIP() << "SDL has no disk audio driver here";
        std::error_code ec;
        out->start(soundDef("jingle1"), 1);
        // The jingle starts in the buffer after what the device has written so far.
        const auto written = std::filesystem::file_size(path, ec);
        const auto wanted = (ec ? 0 : written) + jingle.samples.size() * 2 + 8 * 4096;
        for (int i = 0; i < 1000; ++i) {
            if (std::filesystem::file_size(path, ec) >= wanted) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::ifstream f(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(f), {}};
    std::vector<int16_t> stream(bytes.size() / 2);
    std::memcpy(stream.data(), bytes.data(), stream.size() * 2);

    auto firstSound = [](const std::vector<int16_t>& x) {
        return size_t(std::find_if(x.begin(), x.end(), [](int16_t s) { return s != 0; }) - x.begin());
    };
    const size_t inFile = firstSound(jingle.samples), inStream = firstSound(stream);
    ASSERT_LT(inStream, stream.size()) << "nothing was heard";
    ASSERT_EQ(inFile % 2, inStream % 2) << "left and right swapped";
    const size_t from = inStream - inFile;
    ASSERT_GE(stream.size(), from + jingle.samples.size()) << "the stream ended early";
    EXPECT_TRUE(std::equal(jingle.samples.begin(), jingle.samples.end(), stream.begin() + long(from)));
    int peak = 0;
    for (int16_t s : stream) peak = std::max(peak, std::abs(int(s)));
    std::printf("jingle1 at the device: peak %.2f dBFS\n", 20 * std::log10(peak / 32768.0));
}

}  // namespace
