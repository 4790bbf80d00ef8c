#pragma once
// The built movie and a reader of what a timeline shows on a frame when played straight from frame 1.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "movie/Content.h"
#include "movie/StartupParts.h"
#include "runtime/Movie.h"

namespace startup_test {

inline const rt::Movie& builtMovie() {
    static std::shared_ptr<rt::Movie> m = movie::build();
    return *m;
}

struct Layer {
    rt::CharacterId character = 0;
    rt::Matrix matrix{};
    rt::ColorTransform color{};
    uint16_t ratio = 0;
    uint16_t clipDepth = 0;
    std::string name;
    int placedOn = 0;
};

inline std::map<uint16_t, Layer> layersAt(const rt::SpriteDef& sprite, int frame) {
    std::map<uint16_t, Layer> list;
    for (int f = 1; f <= frame; ++f) {
        for (const rt::FrameTag& tag : sprite.frames.at(f - 1).tags) {
            if (auto* rm = std::get_if<rt::RemoveTag>(&tag)) {
                list.erase(rm->depth);
            } else if (auto* p = std::get_if<rt::PlaceTag>(&tag)) {
                Layer& l = list[p->depth];
                if (!p->move) l = Layer{p->character, {}, {}, 0, p->clipDepth, p->name, f};
                if (p->matrix) l.matrix = *p->matrix;
                if (p->colorTransform) l.color = *p->colorTransform;
                if (p->ratio) l.ratio = *p->ratio;
            }
        }
    }
    return list;
}

inline std::set<uint16_t> depthsOf(const std::map<uint16_t, Layer>& layers) {
    std::set<uint16_t> out;
    for (auto& [d, l] : layers) out.insert(d);
    return out;
}

inline const rt::SpriteDef& sprite(rt::CharacterId id) {
    const auto* s = builtMovie().find<rt::SpriteDef>(id);
    if (!s) throw std::runtime_error("no sprite " + std::to_string(id));
    return *s;
}

// Depths of the splash layers that the cross-fade fades out: the backdrop, the tagline clip, the four
// arrow clips and the ten wordmark pieces.
inline const std::set<uint16_t> kSplashDepths{1, 3, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47, 50};

}  // namespace startup_test
