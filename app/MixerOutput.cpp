#include "app/MixerOutput.h"

#include <SDL.h>

#include <cstdio>

#include "movie/Assets.h"

namespace app {

std::unique_ptr<MixerOutput> MixerOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "morvenda: no audio device (%s); playing without sound\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, kChannelVolume);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::chunkFor(const rt::SoundDef& sound) {
    auto it = chunks_.find(sound.asset);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    try {
        auto bytes = assets::get(sound.asset);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk)
            std::fprintf(stderr, "morvenda: cannot decode sound '%s': %s\n", sound.asset.c_str(),
                         SDL_GetError());
    } catch (const assets::AssetError& e) {
        std::fprintf(stderr, "morvenda: %s\n", e.what());
    }
    // A sound that failed is remembered as silent, so the message is not repeated at every start.
    chunks_.emplace(sound.asset, chunk);
    return chunk;
}

void MixerOutput::start(const rt::SoundDef& sound, int loops) {
    Mix_Chunk* chunk = chunkFor(sound);
    if (!chunk) return;
    // The movie counts plays (0 and 1: once); SDL_mixer counts repeats after the first.
    Mix_PlayChannel(-1, chunk, loops > 1 ? loops - 1 : 0);
}

void MixerOutput::stopAll() { Mix_HaltChannel(-1); }

}  // namespace app
