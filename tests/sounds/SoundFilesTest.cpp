// The embedded sound files: their format and exact lengths, the movie's sound characters that name
// them, their levels, and that the generator writes the same bytes on every run.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "movie/Assets.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "tests/sounds/WavFile.h"

namespace {

using soundtest::parseWav;
using soundtest::Wav;

struct SoundCase {
    const char* name;
    rt::CharacterId id;
    int rate, channels;
    uint32_t samples;
    double minPeakDb, maxPeakDb;  // loudest sample, in dB below full scale
};

// Music keeps headroom for mixing; the clicks and jingles may be louder but must not clip.
const SoundCase kSounds[] = {
    {"shutter", movie::ids::kShutterSound, 11025, 1, 7056, -6, -0.5},
    {"restart", movie::ids::kRestartSound, 11025, 1, 2394, -6, -0.5},
    {"music1", movie::ids::kMusicTrack1, 11025, 1, 192657, -7, -5},
    {"music2", movie::ids::kMusicTrack2, 11025, 1, 192657, -7, -5},
    {"music3", movie::ids::kMusicTrack3, 11025, 1, 192657, -7, -5},
    {"music4", movie::ids::kMusicTrack4, 11025, 1, 192657, -7, -5},
    {"jingle1", movie::ids::kJingle1, 44100, 2, 144000, -6, -0.5},
    {"jingle2", movie::ids::kJingle2, 44100, 2, 258048, -6, -0.5},
};

std::string keyOf(const SoundCase& c) { return std::string("sounds/") + c.name + ".wav"; }

Wav load(const SoundCase& c) { return parseWav(assets::get(keyOf(c))); }

double peakDb(const Wav& w) {
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    return 20 * std::log10(peak / 32768.0);
}

TEST(SoundFiles, AreSixteenBitPcmWithTheExactLength) {
    for (const auto& c : kSounds) {
        SCOPED_TRACE(c.name);
        Wav w = load(c);
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.rate, c.rate);
        EXPECT_EQ(w.channels, c.channels);
        EXPECT_EQ(w.blockAlign, 2 * c.channels);
        EXPECT_EQ(w.byteRate, uint32_t(2 * c.channels * c.rate));
        EXPECT_EQ(w.frames(), c.samples);
        EXPECT_EQ(w.samples.size(), size_t(c.samples) * size_t(c.channels));
    }
}

TEST(SoundFiles, MovieSoundsNameTheirFilesWithMatchingFormat) {
    rt::Movie m;
    movie::addSounds(m);
    for (const auto& c : kSounds) {
        SCOPED_TRACE(c.name);
        const auto* def = m.find<rt::SoundDef>(c.id);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->name, c.name);
        EXPECT_EQ(def->asset, keyOf(c));
        Wav w = parseWav(assets::get(def->asset));
        EXPECT_EQ(def->rate, w.rate);
        EXPECT_EQ(def->channels, w.channels);
        EXPECT_EQ(def->sampleCount, w.frames());
    }
}

TEST(SoundFiles, PeakLevelsLeaveHeadroomWithoutBeingFaint) {
    for (const auto& c : kSounds) {
        SCOPED_TRACE(c.name);
        double db = peakDb(load(c));
        EXPECT_GE(db, c.minPeakDb);
        EXPECT_LE(db, c.maxPeakDb);
    }
}

// A sound that starts or stops away from zero clicks when it starts or is cut off at its end.
TEST(SoundFiles, StartAndEndAtSilence) {
    for (const auto& c : kSounds) {
        SCOPED_TRACE(c.name);
        Wav w = load(c);
        for (int ch = 0; ch < w.channels; ++ch) {
            EXPECT_LE(std::abs(w.at(0, ch)), 64) << "channel " << ch;
            EXPECT_LE(std::abs(w.at(w.frames() - 1, ch)), 64) << "channel " << ch;
        }
    }
}

TEST(SoundFiles, JinglesAreRealStereo) {
    for (const char* key : {"sounds/jingle1.wav", "sounds/jingle2.wav"}) {
        SCOPED_TRACE(key);
        Wav w = parseWav(assets::get(key));
        size_t differing = 0;
        for (size_t i = 0; i < w.frames(); ++i) differing += w.at(i, 0) != w.at(i, 1);
        EXPECT_GT(differing, w.frames() / 2);
    }
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Runs `program` with `args` directly (no shell, so no path is ever split or interpreted) and returns
// its exit status, or -1 when it could not be started or did not exit normally.
int run(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::vector<std::string> owned{program.string()};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, owned[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A scratch folder that is removed when the test ends, however it ends.
struct ScratchDir {
    std::filesystem::path path;
    explicit ScratchDir(std::filesystem::path p) : path(std::move(p)) {}
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
};

// Unseeded noise or uninitialised memory in the generator would give each build different sounds. The
// scratch folder's name has a space in it, which a command line run through a shell would split.
TEST(SoundFiles, GeneratorWritesTheEmbeddedBytesAgain) {
    const std::filesystem::path generator =
        std::filesystem::path(MORVENDA_BINARY_DIR) / "movie" / "gen_sounds";
    if (!std::filesystem::exists(generator)) GTEST_SKIP() << "no generator at " << generator;
    const ScratchDir dir(std::filesystem::temp_directory_path() /
                         ("sounds regen " + std::to_string(::getpid())));
    ASSERT_EQ(run(generator, {dir.path.string()}), 0);
    for (const auto& c : kSounds) {
        SCOPED_TRACE(c.name);
        auto embedded = assets::get(keyOf(c));
        std::string again = readFile(dir.path / (std::string(c.name) + ".wav"));
        EXPECT_TRUE(again.size() == embedded.size() &&
                    std::equal(embedded.begin(), embedded.end(), again.begin(),
                               [](unsigned char a, char b) { return a == (unsigned char)b; }));
    }
}

}  // namespace
