#include <string>

#include "movie/Characters.h"
#include "movie/Content.h"
#include "movie/Ids.h"

namespace movie {

namespace {

void addSound(rt::Movie& m, rt::CharacterId id, std::string name, int rate, int channels, uint32_t samples) {
    std::string asset = "sounds/" + name + ".wav";
    define(m, id, rt::SoundDef{std::move(name), std::move(asset), rate, channels, samples});
}

}  // namespace

// The sounds come from gen_sounds at build time; their lengths here match what it writes, sample for
// sample, because the game times the clicks and the music loop by them.
void addSounds(rt::Movie& m) {
    addSound(m, ids::kShutterSound, "shutter", 11025, 1, 7056);  // 0.640 s click-clack
    addSound(m, ids::kRestartSound, "restart", 11025, 1, 2394);  // 0.217 s blip
    const rt::CharacterId tracks[4] = {ids::kMusicTrack1, ids::kMusicTrack2, ids::kMusicTrack3,
                                       ids::kMusicTrack4};
    for (int k = 0; k < 4; ++k)
        addSound(m, tracks[k], "music" + std::to_string(k + 1), 11025, 1, 192657);  // 17.475 s loops
    addSound(m, ids::kJingle1, "jingle1", 44100, 2, 144000);                        // 3.265 s
    addSound(m, ids::kJingle2, "jingle2", 44100, 2, 258048);                        // 5.851 s
}

}  // namespace movie
