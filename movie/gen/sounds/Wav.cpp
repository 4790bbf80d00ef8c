/*
 * Turns float sample channels into interleaved 16-bit PCM scaled to a chosen peak level, and
 * writes such samples as a RIFF WAVE file with a 44-byte header. put16 and put32 emit each header
 * field and sample little-endian, low byte first, whatever the host's byte order. writeWav takes
 * the output of toPcm together with the same channel count.
 */
#include "movie/gen/sounds/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace sounds {
namespace {

void put16(std::ofstream& f, uint32_t v) {
    char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    f.write(b, 2);
}

void put32(std::ofstream& f, uint32_t v) {
    put16(f, v & 0xffff);
    put16(f, v >> 16);
}

}  // namespace

std::vector<int16_t> toPcm(const std::vector<Samples>& channels, double peakDbfs) {
    float peak = 0;
    for (const auto& c : channels)
        for (float s : c) peak = std::max(peak, std::abs(s));
    // Example: peakDbfs -6 gives 10^(-0.3) ≈ 0.501, so the loudest sample becomes about 16422. A
    // silent or empty input gives scale 0 and all-zero output instead of dividing by zero.
    const double scale = peak > 0 ? 32767.0 * std::pow(10.0, peakDbfs / 20.0) / peak : 0.0;
    // The frame count is taken from the first channel, so every channel must hold at least that
    // many samples.
    const size_t frames = channels.empty() ? 0 : channels[0].size();
    std::vector<int16_t> out(frames * channels.size());
    for (size_t i = 0; i < frames; ++i)
        for (size_t c = 0; c < channels.size(); ++c)
            out[i * channels.size() + c] =
                int16_t(std::clamp(std::lround(channels[c][i] * scale), -32767L, 32767L));
    return out;
}

void writeWav(const std::string& path, int rate, int channels, const std::vector<int16_t>& interleaved) {
    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + path);
    const uint32_t dataBytes = uint32_t(interleaved.size() * 2), blockAlign = uint32_t(channels * 2);
    f.write("RIFF", 4);
    // Counts everything after this field: 4 bytes of "WAVE", 24 of format chunk with its header,
    // and 8 of data header, plus the samples.
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);  // size of the format chunk
    put16(f, 1);   // PCM
    put16(f, uint32_t(channels));
    put32(f, uint32_t(rate));
    // Byte rate: for example, 44100 Hz stereo gives 44100 × 4 = 176400.
    put32(f, uint32_t(rate) * blockAlign);
    put16(f, blockAlign);
    put16(f, 16);  // bits per sample
    f.write("data", 4);
    put32(f, dataBytes);
    for (int16_t s : interleaved) put16(f, uint16_t(s));
    if (!f) throw std::runtime_error("error writing " + path);
}

}  // namespace sounds
