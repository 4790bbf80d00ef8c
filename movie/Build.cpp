#include "movie/Build.h"

#include <stdexcept>
#include <variant>

namespace movie {

std::map<uint16_t, DepthState> depthsAt(const rt::SpriteDef& sprite, int frame) {
    std::map<uint16_t, DepthState> list;
    for (int f = 1; f <= frame; ++f) {
        for (const rt::FrameTag& tag : sprite.frames.at(f - 1).tags) {
            if (auto* rm = std::get_if<rt::RemoveTag>(&tag)) {
                list.erase(rm->depth);
            } else if (auto* p = std::get_if<rt::PlaceTag>(&tag)) {
                if (!p->move) {
                    DepthState s;
                    s.character = p->character;
                    s.matrix = p->matrix.value_or(rt::Matrix{});
                    s.colorTransform = p->colorTransform.value_or(rt::ColorTransform{});
                    s.ratio = p->ratio.value_or(0);
                    s.clipDepth = p->clipDepth;
                    s.name = p->name;
                    s.placedOn = f;
                    list[p->depth] = std::move(s);
                } else if (auto it = list.find(p->depth); it != list.end()) {
                    if (p->matrix) it->second.matrix = *p->matrix;
                    if (p->colorTransform) it->second.colorTransform = *p->colorTransform;
                    if (p->ratio) it->second.ratio = *p->ratio;
                }
            }
        }
    }
    return list;
}

}  // namespace movie
