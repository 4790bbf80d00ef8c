// The four music tracks loop thousands of times back to back, so each must run on through its own
// end without a click or a gap, and the four must be genuinely different pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "movie/Assets.h"
#include "tests/sounds/WavFile.h"

namespace {

std::vector<double> track(int k) {
    return soundtest::parseWav(assets::get("sounds/music" + std::to_string(k) + ".wav")).channel(0);
}

double meanStep(const std::vector<double>& x) {
    double sum = 0;
    for (size_t i = 1; i < x.size(); ++i) sum += std::abs(x[i] - x[i - 1]);
    return sum / double(x.size() - 1);
}

// RMS of consecutive windows of `window` samples, the last one wrapping round to the start.
std::vector<double> envelope(const std::vector<double>& x, size_t window) {
    std::vector<double> out;
    for (size_t start = 0; start < x.size(); start += window) {
        double sum = 0;
        for (size_t i = 0; i < window; ++i) sum += std::pow(x[(start + i) % x.size()], 2);
        out.push_back(std::sqrt(sum / double(window)));
    }
    return out;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    size_t n = std::min(a.size(), b.size());
    double ma = std::accumulate(a.begin(), a.begin() + long(n), 0.0) / double(n);
    double mb = std::accumulate(b.begin(), b.begin() + long(n), 0.0) / double(n);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

TEST(MusicLoop, StepAcrossTheSeamIsNoLargerThanUsual) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("music" + std::to_string(k));
        auto x = track(k);
        EXPECT_LE(std::abs(x.front() - x.back()), meanStep(x));
    }
}

// A rest is music, a dead stretch at the loop point is a hiccup: no 20 ms window, the seam
// included, may fall below -45 dBFS for longer than a window or two.
TEST(MusicLoop, HasNoSilentGapAnywhereIncludingTheSeam) {
    const double quiet = 32768 * std::pow(10.0, -45 / 20.0);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("music" + std::to_string(k));
        auto env = envelope(track(k), 11025 / 50);
        size_t run = 0, longest = 0;
        for (size_t i = 0; i < 2 * env.size(); ++i) {
            run = env[i % env.size()] < quiet ? run + 1 : 0;
            longest = std::max(longest, std::min(run, env.size()));
        }
        EXPECT_LE(longest, 2u);
        double rms =
            std::sqrt(std::inner_product(env.begin(), env.end(), env.begin(), 0.0) / double(env.size()));
        EXPECT_GT(20 * std::log10(rms / 32768), -30) << "too faint to be heard under the game";
    }
}

// The loop point must not breathe where the music does not: the quietest 10 ms of the last 30 ms before
// the track comes round is at least as loud as the track's own 5th percentile of 10 ms windows.
TEST(MusicLoop, RunsFullIntoTheLoopPoint) {
    const size_t window = 11025 / 100, tail = 3 * window;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("music" + std::to_string(k));
        auto x = track(k);
        auto env = envelope(x, window);
        env.pop_back();  // the one window that wraps round holds the seam itself
        std::nth_element(env.begin(), env.begin() + long(env.size() / 20), env.end());
        const double fifth = env[env.size() / 20];
        double quietest = INFINITY;
        for (size_t start = x.size() - tail; start + window <= x.size(); ++start) {
            double sum = 0;
            for (size_t i = start; i < start + window; ++i) sum += x[i] * x[i];
            quietest = std::min(quietest, std::sqrt(sum / double(window)));
        }
        EXPECT_GE(quietest, fifth) << "last 30 ms at " << 20 * std::log10(quietest / 32768)
                                   << " dBFS, 5th percentile at " << 20 * std::log10(fifth / 32768)
                                   << " dBFS";
    }
}

// Different pieces share neither their waveforms nor the rhythm of their loudness.
TEST(MusicLoop, TheFourTracksAreDifferentPieces) {
    std::vector<std::vector<double>> x, env;
    for (int k = 1; k <= 4; ++k) {
        x.push_back(track(k));
        env.push_back(envelope(x.back(), 11025 / 40));
    }
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b) {
            SCOPED_TRACE("music" + std::to_string(a + 1) + " and music" + std::to_string(b + 1));
            EXPECT_LT(std::abs(correlation(x[a], x[b])), 0.2);
            EXPECT_LT(correlation(env[a], env[b]), 0.5);
        }
}

}  // namespace
