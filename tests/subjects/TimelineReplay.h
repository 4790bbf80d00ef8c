#pragma once
// Reads a sprite's timeline the way a player builds it: what stands at each depth on a given frame,
// found by applying the place, move and remove records of frames 1 to that frame in order.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "runtime/Movie.h"

namespace subjects_test {

struct Shown {
    rt::CharacterId character = 0;
    rt::Matrix matrix{};
    rt::ColorTransform colorTransform{};
    std::string name;
};

inline std::map<uint16_t, Shown> shownAt(const rt::SpriteDef& sprite, int frame) {
    std::map<uint16_t, Shown> list;
    for (int f = 1; f <= frame; ++f) {
        for (const rt::FrameTag& tag : sprite.frames.at(f - 1).tags) {
            if (auto* rm = std::get_if<rt::RemoveTag>(&tag)) {
                list.erase(rm->depth);
            } else if (auto* p = std::get_if<rt::PlaceTag>(&tag)) {
                Shown& s = list[p->depth];
                if (!p->move) s = Shown{p->character, {}, {}, p->name};
                if (p->matrix) s.matrix = *p->matrix;
                if (p->colorTransform) s.colorTransform = *p->colorTransform;
            }
        }
    }
    return list;
}

}  // namespace subjects_test
