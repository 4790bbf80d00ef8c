// gen_sounds <outdir>: writes every sound of the game as a 16-bit PCM WAVE file into <outdir>.
// The output depends on nothing but this program, so every build embeds the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "movie/gen/sounds/Catalogue.h"
#include "movie/gen/sounds/Wav.h"

namespace {

// Music leaves headroom so that many sounds can mix without clipping; the clicks and jingles play
// over little else and may be louder.
constexpr double kMusicPeakDb = -6, kClickPeakDb = -1, kBlipPeakDb = -3, kJinglePeakDb = -2;

void writeMusic(const std::filesystem::path& dir) {
    const size_t samples = 192657;  // 17.475 s at 11025 Hz
    for (int k = 1; k <= 4; ++k) {
        auto loop = sounds::renderLoop(sounds::musicPiece(k), 11025, samples);
        sounds::writeWav((dir / ("music" + std::to_string(k) + ".wav")).string(), 11025, 1,
                         sounds::toPcm({loop}, kMusicPeakDb));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sounds <outdir>\n");
        return 2;
    }
    try {
        std::filesystem::path dir(argv[1]);
        std::filesystem::create_directories(dir);
        sounds::writeWav((dir / "shutter.wav").string(), 11025, 1,
                         sounds::toPcm({sounds::shutterClick(11025, 7056)}, kClickPeakDb));
        sounds::writeWav((dir / "restart.wav").string(), 11025, 1,
                         sounds::toPcm({sounds::restartBlip(11025, 2394)}, kBlipPeakDb));
        writeMusic(dir);
        sounds::writeWav((dir / "jingle1.wav").string(), 44100, 2,
                         sounds::toPcm(sounds::firstJingle(44100, 144000), kJinglePeakDb));
        sounds::writeWav((dir / "jingle2.wav").string(), 44100, 2,
                         sounds::toPcm(sounds::secondJingle(44100, 258048), kJinglePeakDb));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
