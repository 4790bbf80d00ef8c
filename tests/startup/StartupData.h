#pragma once
// The built movie and readers of what its timelines show when played straight from frame 1.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "movie/StartupParts.h"
#include "runtime/Movie.h"
#include "runtime/TimelineState.h"
#include "tests/common/BuiltMovie.h"

namespace startup_test {

using testkit::builtMovie;
using testkit::sprite;

inline const rt::SpriteDef& mainTimeline() { return builtMovie().mainTimeline; }

using rt::depthsAt;
using rt::DepthState;

inline std::set<uint16_t> depthsOf(const std::map<uint16_t, DepthState>& layers) {
    std::set<uint16_t> out;
    for (auto& [d, l] : layers) out.insert(d);
    return out;
}

// Depths of the splash layers that the cross-fade fades out: the backdrop, the tagline clip, the four
// arrow clips and the ten wordmark pieces.
inline const std::set<uint16_t> kSplashDepths{1, 3, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47, 50};

}  // namespace startup_test
