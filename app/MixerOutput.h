#pragma once
// Makes the game's sounds heard through SDL_mixer: one channel per sound playing (the game plays at most
// 32 at once), each WAV decoded the first time it plays and kept.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "runtime/Sound.h"

namespace app {

class MixerOutput : public rt::SoundOutput {
  public:
    // Opens the audio device; null (after one line on stderr) when there is none, and the game runs silent.
    static std::unique_ptr<MixerOutput> open();
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void start(const rt::SoundDef& sound, int loops) override;
    void stopAll() override;

    static constexpr int kChannels = 32;
    // Each channel's volume: 32 unrelated sounds at this volume add up to about the loudness of one at
    // full volume, so the sum stays clear of the clipping that would turn it into noise.
    static constexpr int kChannelVolume = 23;  // MIX_MAX_VOLUME / sqrt(32)

  private:
    MixerOutput() = default;
    Mix_Chunk* chunkFor(const rt::SoundDef& sound);

    std::map<std::string, Mix_Chunk*> chunks_;  // by asset key
};

}  // namespace app
