#include "app/MixerOutput.h"

#include <cstdio>

#include "movie/Assets.h"

namespace app {

std::unique_ptr<Clip> decodeClip(std::span<const unsigned char> wav, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &data, &bytes)) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Clip> clip;
    const Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, VoiceMixer::kRate);
    if (stream && SDL_AudioStreamPut(stream, data, int(bytes)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        clip = std::make_unique<Clip>();
        clip->samples.resize(size_t(SDL_AudioStreamAvailable(stream)) / 2);
        SDL_AudioStreamGet(stream, clip->samples.data(), int(clip->samples.size() * 2));
        // The converter may round the length by a frame or two; the game times each sound by its file.
        const uint64_t frames =
            frameBytes ? uint64_t(bytes / frameBytes) * VoiceMixer::kRate / uint64_t(spec.freq) : 0;
        clip->samples.resize(size_t(2 * frames), 0);
    } else {
        error = SDL_GetError();
    }
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return clip;
}

std::unique_ptr<MixerOutput> MixerOutput::open() {
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    SDL_AudioSpec want{};
    want.freq = VoiceMixer::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &MixerOutput::fill;
    want.userdata = out.get();
    // Any other format the device wants, SDL converts to behind the callback.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        (out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0)) == 0) {
        std::fprintf(stderr, "morvenda: no audio device (%s); playing without sound\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(out->device_, 0);
    return out;
}

MixerOutput::~MixerOutput() {
    if (!device_) return;  // never opened
    // Closing the device waits for the callback, so the clips outlive every voice that plays them.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::fill(void* self, Uint8* stream, int len) {
    static_cast<MixerOutput*>(self)->mix_.mix(reinterpret_cast<int16_t*>(stream), size_t(len) / 4);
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
    SDL_LockAudioDevice(device_);
    mix_.start(*clip, loops);  // the movie counts plays: 0 and 1 both play once
    SDL_UnlockAudioDevice(device_);
}

void MixerOutput::stopAll() {
    SDL_LockAudioDevice(device_);
    mix_.stopAll();
    SDL_UnlockAudioDevice(device_);
}

}  // namespace app
