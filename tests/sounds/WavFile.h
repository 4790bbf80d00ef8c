/*
 * Decodes a RIFF/WAVE byte buffer into a Wav. parseWav checks the header tags and the total size,
 * then walks the chunks, filling the format fields from "fmt " and the samples from "data" as
 * little-endian 16-bit values. Each read goes through le, which checks bounds, and tagIs, which
 * compares four-byte chunk tags. Wav keeps the samples interleaved, so frames, at and channel
 * index them by the channel count taken from "fmt ".
 */
#pragma once
// A strict reader for the 16-bit PCM WAVE files the game embeds, for checking them in tests.
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundtest {

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
    uint32_t byteRate = 0;
    std::vector<int16_t> samples;  // interleaved
    // Returns 0 when channels is 0, which also avoids a division by zero; a trailing partial frame
    // is dropped, so 5 samples over 2 channels give 2 frames.
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
    int16_t at(size_t frame, int channel = 0) const {
        return samples[frame * size_t(channels) + size_t(channel)];
    }
    std::vector<double> channel(int c) const {
        std::vector<double> out(frames());
        for (size_t i = 0; i < out.size(); ++i) out[i] = at(i, c);
        return out;
    }
};

inline uint32_t le(std::span<const unsigned char> b, size_t at, int bytes) {
    if (at + size_t(bytes) > b.size()) throw std::runtime_error("truncated at byte " + std::to_string(at));
    uint32_t v = 0;
    // Walks from the highest byte down so the first byte ends up lowest: bytes 0x10 0x27 give
    // 0x2710.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

inline bool tagIs(std::span<const unsigned char> b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

// Parses RIFF/WAVE with a "fmt " and a "data" chunk; throws on anything malformed.
inline Wav parseWav(std::span<const unsigned char> b) {
    if (!tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) throw std::runtime_error("not RIFF/WAVE");
    // The RIFF size counts everything after its own 8 header bytes, so a 1000-byte file must store
    // 992.
    if (le(b, 4, 4) + 8 != b.size()) throw std::runtime_error("RIFF size does not match the file");
    Wav w;
    bool haveFormat = false;
    for (size_t at = 12; at < b.size();) {
        uint32_t size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) throw std::runtime_error("chunk runs past the end");
        if (tagIs(b, at, "fmt ")) {
            w.format = int(le(b, at + 8, 2));
            w.channels = int(le(b, at + 10, 2));
            w.rate = int(le(b, at + 12, 4));
            w.byteRate = le(b, at + 16, 4);
            w.blockAlign = int(le(b, at + 20, 2));
            w.bits = int(le(b, at + 22, 2));
            haveFormat = true;
        } else if (tagIs(b, at, "data")) {
            if (!haveFormat) throw std::runtime_error("data before fmt");
            w.samples.resize(size / 2);
            for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = int16_t(le(b, at + 8 + 2 * i, 2));
        }
        // Odd-sized chunks carry one pad byte, so a 5-byte chunk advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) throw std::runtime_error("no fmt chunk");
    return w;
}

}  // namespace soundtest
