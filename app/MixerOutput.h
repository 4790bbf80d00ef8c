#pragma once
// Makes the game's sounds heard: one SDL audio device whose callback runs the game's own mix
// (VoiceMixer), each WAV decoded and converted to the mix format the first time it plays and kept.
#include <SDL.h>

#include <map>
#include <memory>
#include <span>
#include <string>

#include "app/VoiceMixer.h"
#include "runtime/Sound.h"

namespace app {

// Decodes a WAV file into a clip at the mix rate, in stereo; null with the reason in `error` when it
// cannot. The clip has exactly as many frames as the file lasts at the mix rate.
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

    SDL_AudioDeviceID device_ = 0;
    VoiceMixer mix_;                                      // touched only with the device locked
    std::map<std::string, std::unique_ptr<Clip>> clips_;  // by asset key; null for a sound that failed
};

}  // namespace app
