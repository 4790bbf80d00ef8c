#pragma once
// Makes the game's sounds heard through SDL_mixer: it opens the audio device in the mix format and
// decodes each WAV into that format the first time it plays; the game's own mix (VoiceMixer) runs as
// SDL_mixer's music stream, and no SDL_mixer channel is used.
#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "app/VoiceMixer.h"
#include "runtime/Sound.h"

namespace app {

// Decodes a WAV file with SDL_mixer into a clip at the mix rate, in stereo; null with the reason in
// `error` when it cannot. The clip has exactly as many frames as the file lasts at the mix rate.
// SDL_mixer decodes only while it is open: with the game's device open it decodes through that; without
// one (tests, benchmarks) it is opened for the decode on SDL's silent driver, in the same format, and
// closed again.
std::unique_ptr<Clip> decodeClip(std::span<const unsigned char> wav, std::string& error);

class MixerOutput : public rt::SoundOutput {
  public:
    // Opens the audio device; null (after one line on stderr) when there is none, and the game runs silent.
    static std::unique_ptr<MixerOutput> open();
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void start(const rt::SoundDef& sound, int loops) override;
    void stopAll() override;

  private:
    MixerOutput() = default;
    static void fill(void* self, Uint8* stream, int len);
    const Clip* clipFor(const rt::SoundDef& sound);

    // SDL_mixer keeps its device id to itself, so the mix is guarded by a lock of its own between the
    // game thread and the audio thread.
    std::mutex lock_;
    VoiceMixer mix_;                                      // touched only under lock_
    std::map<std::string, std::unique_ptr<Clip>> clips_;  // by asset key; null for a sound that failed
};

}  // namespace app
