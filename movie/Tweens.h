#pragma once
// The movie's number rules: positions in whole twips, scales in 1/65536 steps, and the straight tweens
// between key frames that the timelines are written from.
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/Geometry.h"

namespace movie {

// Scale and skew are kept in 1/65536 steps, as the movie stores them.
constexpr double kScaleSteps = 65536;

// Rounds to the nearest twip, an exact half going to the even twip (the movie's tween rule).
int32_t roundTwips(double pixels);

// Rounds a scale or skew factor to the nearest 1/65536.
double roundScale(double v);

// A matrix with the linear part of `m` rounded to 1/65536 steps and its origin at (x, y) in whole twips.
rt::Matrix roundedMatrix(const rt::Affine& m, double x, double y);

// Linear tween of one value over key frames {frame, value}: one value per frame from the first key frame
// to the last, each rounded to whole twips with halves to even. The result's index 0 is the first key frame.
std::vector<int32_t> tweenTwips(const std::vector<std::pair<int, double>>& keys);

// Linear tween in fixed steps of 1/`unit` (1/65536 for scales, 1/256 for alpha), rounded to nearest.
std::vector<double> tweenSteps(const std::vector<std::pair<int, double>>& keys, double unit);

}  // namespace movie
