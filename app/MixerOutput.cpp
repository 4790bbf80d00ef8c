#include "app/MixerOutput.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "movie/Assets.h"

namespace app {

namespace {

constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kChannels = 2;
constexpr int kDeviceFrames = 1024;

bool mixerOpen() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) != 0;
}

// Opens SDL's audio and SDL_mixer on it in the mix format with no changes allowed: whatever the
// hardware wants, SDL converts to behind the mixer, so the mix and every decoded sound are always in
// the format they are written for.
bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(VoiceMixer::kRate, kFormat, kChannels, kDeviceFrames, nullptr, 0) == 0) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (rate == VoiceMixer::kRate && format == kFormat && channels == kChannels) return true;
        Mix_CloseAudio();
        SDL_SetError("the mixer opened at %d Hz, format 0x%x, %d channels", rate, unsigned(format), channels);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void closeMixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL_mixer open for a decode: the game's own device when it is open, otherwise the mixer opened on
// SDL's silent driver for the while (no sound is made and no device is needed).
class DecodeScope {
  public:
    DecodeScope() {
        if (mixerOpen()) return;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok_ = owned_ = openMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    ~DecodeScope() {
        if (owned_) closeMixer();
    }
    DecodeScope(const DecodeScope&) = delete;
    DecodeScope& operator=(const DecodeScope&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_ = true, owned_ = false;
};

SDL_RWops* readFrom(std::span<const unsigned char> bytes) {
    if (bytes.empty()) {
        SDL_SetError("the file is empty");
        return nullptr;
    }
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

// How many frames a WAV file lasts at the mix rate, from SDL's own reading of it; false (with SDL's
// error set) when it is no WAV file SDL can read.
bool framesAtMixRate(std::span<const unsigned char> wav, uint64_t& frames) {
    SDL_RWops* rw = readFrom(wav);
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &data, &bytes)) return false;
    SDL_FreeWAV(data);
    const Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    frames = frameBytes && spec.freq > 0
                 ? uint64_t(bytes / frameBytes) * VoiceMixer::kRate / uint64_t(spec.freq)
                 : 0;
    return true;
}

}  // namespace

std::unique_ptr<Clip> decodeClip(std::span<const unsigned char> wav, std::string& error) {
    uint64_t frames = 0;
    if (!framesAtMixRate(wav, frames)) {
        error = SDL_GetError();
        return nullptr;
    }
    DecodeScope mixer;
    SDL_RWops* rw = mixer.ok() ? readFrom(wav) : nullptr;
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = SDL_GetError();
        return nullptr;
    }
    // The converter may round the length by a frame or two; the game times each sound by its file.
    auto clip = std::make_unique<Clip>();
    clip->samples.resize(size_t(2 * frames), 0);
    std::memcpy(clip->samples.data(), chunk->abuf,
                std::min<size_t>(chunk->alen, clip->samples.size() * sizeof(int16_t)));
    Mix_FreeChunk(chunk);
    return clip;
}

std::unique_ptr<MixerOutput> MixerOutput::open() {
    if (!openMixer()) {
        std::fprintf(stderr, "morvenda: no audio device (%s); playing without sound\n", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    // The whole mix is SDL_mixer's music stream: no channels of its own, our mix hooked in their place.
    Mix_AllocateChannels(0);
    Mix_HookMusic(&MixerOutput::fill, out.get());
    return out;
}

MixerOutput::~MixerOutput() {
    // Unhooking waits for the audio thread to leave the hook, so the clips outlive every voice that
    // plays them.
    Mix_HookMusic(nullptr, nullptr);
    closeMixer();
}

void MixerOutput::fill(void* self, Uint8* stream, int len) {
    auto* out = static_cast<MixerOutput*>(self);
    std::lock_guard lock(out->lock_);
    out->mix_.mix(reinterpret_cast<int16_t*>(stream), size_t(len) / 4);
}

const Clip* MixerOutput::clipFor(const rt::SoundDef& sound) {
    auto it = clips_.find(sound.asset);
    if (it != clips_.end()) return it->second.get();
    std::unique_ptr<Clip> clip;
    try {
        std::string error;
        clip = decodeClip(assets::get(sound.asset), error);
        if (!clip)
            std::fprintf(stderr, "morvenda: cannot decode sound '%s': %s\n", sound.asset.c_str(),
                         error.c_str());
    } catch (const assets::AssetError& e) {
        std::fprintf(stderr, "morvenda: %s\n", e.what());
    }
    // A sound that failed is remembered as silent, so the message is not repeated at every start.
    return clips_.emplace(sound.asset, std::move(clip)).first->second.get();
}

void MixerOutput::start(const rt::SoundDef& sound, int loops) {
    const Clip* clip = clipFor(sound);
    if (!clip) return;
    std::lock_guard lock(lock_);
    mix_.start(*clip, loops);  // the movie counts plays: 0 and 1 both play once
}

void MixerOutput::stopAll() {
    std::lock_guard lock(lock_);
    mix_.stopAll();
}

}  // namespace app
