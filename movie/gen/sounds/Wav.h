#pragma once
// Turning rendered samples into 16-bit PCM and writing them as plain RIFF WAVE files.
#include <cstdint>
#include <string>
#include <vector>

#include "movie/gen/sounds/Synth.h"

namespace sounds {

// Scales the channels together so that the loudest sample sits at `peakDbfs` (0 = full scale), then
// rounds to 16 bits and interleaves them (left, right, left, ...).
std::vector<int16_t> toPcm(const std::vector<Samples>& channels, double peakDbfs);

// Writes a 16-bit PCM WAVE file; throws std::runtime_error naming the path if it cannot.
void writeWav(const std::string& path, int rate, int channels, const std::vector<int16_t>& interleaved);

}  // namespace sounds
