/*
 * Turns pixel and factor values into the movie's stored units and writes straight tweens as one
 * value per frame. Each tween emits the first key's value, then for every pair of keys the frames
 * after the first up to the second. Keys at frames 1 and 75 therefore give 75 values.
 */
#include "movie/Tweens.h"

#include <cmath>

namespace movie {

int32_t roundTwips(double pixels) { return rt::toTwips(pixels); }

double roundScale(double v) { return std::round(v * kScaleSteps) / kScaleSteps; }

rt::Matrix roundedMatrix(const rt::Affine& m, double x, double y) {
    return {roundScale(m.a), roundScale(m.b), roundScale(m.c), roundScale(m.d), roundTwips(x), roundTwips(y)};
}

std::vector<int32_t> tweenTwips(const std::vector<std::pair<int, double>>& keys) {
    std::vector<int32_t> out;
    if (keys.empty()) return out;
    out.push_back(roundTwips(keys[0].second));
    for (size_t k = 1; k < keys.size(); ++k) {
        auto [fa, xa] = keys[k - 1];
        auto [fb, xb] = keys[k];
        // A pair whose second frame is not later than the first adds no values.
        for (int f = fa + 1; f <= fb; ++f) {
            // Work in twips so that exact halves are exact in binary.
            double ta = xa * 20, tb = xb * 20;
            double t = ta + (tb - ta) * (f - fa) / double(fb - fa);
            out.push_back(int32_t(std::nearbyint(t)));  // default rounding mode: halves to even
        }
    }
    return out;
}

std::vector<double> tweenSteps(const std::vector<std::pair<int, double>>& keys, double unit) {
    std::vector<double> out;
    if (keys.empty()) return out;
    out.push_back(std::round(keys[0].second * unit) / unit);
    for (size_t k = 1; k < keys.size(); ++k) {
        auto [fa, va] = keys[k - 1];
        auto [fb, vb] = keys[k];
        for (int f = fa + 1; f <= fb; ++f) {
            // With keys {1, 0} and {75, 1} and unit 256, frame 2 gives 1/74 = 0.0135. Times 256
            // that is 3.46, stored as 3/256.
            double v = va + (vb - va) * (f - fa) / double(fb - fa);
            out.push_back(std::round(v * unit) / unit);
        }
    }
    return out;
}

}  // namespace movie
