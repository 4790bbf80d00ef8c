/*
 * Replays a sprite's place, move and remove records frame by frame into a map keyed by depth.
 * depthsAt starts from an empty map at frame 1, while applyFrames can also carry an existing map
 * on from a later frame.
 */
#include "runtime/TimelineState.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

void applyFrames(const SpriteDef& sprite, int first, int last, DepthList& list) {
    // With first 0 and last 9 on a 5-frame sprite, this runs frames 1 to 5; first above last runs
    // none.
    last = std::min(last, int(sprite.frames.size()));
    for (int f = std::max(first, 1); f <= last; ++f) {
        for (const FrameTag& tag : sprite.frames[f - 1].tags) {
            if (auto* place = std::get_if<PlaceTag>(&tag)) {
                if (!place->move) {
                    // Place creates the depth if needed and overwrites every field, so absent
                    // optional fields fall back to defaults rather than keeping earlier values.
                    DepthState& s = list[place->depth];
                    s.character = place->character;
                    s.matrix = place->matrix.value_or(Matrix{});
                    s.colorTransform = place->colorTransform.value_or(ColorTransform{});
                    s.ratio = place->ratio.value_or(0);
                    s.clipDepth = place->clipDepth;
                    s.name = place->name;
                    s.placedOn = f;
                } else if (auto it = list.find(place->depth); it != list.end()) {
                    if (place->matrix) it->second.matrix = *place->matrix;
                    if (place->colorTransform) it->second.colorTransform = *place->colorTransform;
                    if (place->ratio) it->second.ratio = *place->ratio;
                }
            } else if (auto* remove = std::get_if<RemoveTag>(&tag)) {
                // Erasing an empty depth does nothing.
                list.erase(remove->depth);
            }
        }
    }
}

DepthList depthsAt(const SpriteDef& sprite, int frame) {
    // Only frames past the end throw; frame 0 or below gives an empty list.
    if (frame > int(sprite.frames.size()))
        throw std::out_of_range("frame " + std::to_string(frame) + " of a timeline with " +
                                std::to_string(sprite.frames.size()) + " frames");
    DepthList list;
    applyFrames(sprite, 1, frame, list);
    return list;
}

}  // namespace rt
