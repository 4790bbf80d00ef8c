#pragma once
// What a timeline shows at each depth on a frame: the one reading of place, move and remove records,
// used by clips entering frames and by anything that asks what a frame holds.
#include <cstdint>
#include <map>
#include <string>

#include "runtime/Movie.h"

namespace rt {

// What stands at one depth of a timeline on some frame.
struct DepthState {
    CharacterId character = 0;
    Matrix matrix{};
    ColorTransform colorTransform{};
    uint16_t ratio = 0;
    uint16_t clipDepth = 0;
    std::string name;
    int placedOn = 0;  // the frame whose place record made this instance
};

using DepthList = std::map<uint16_t, DepthState>;

// Applies the records of frames `first` to `last` (1-based; frames the sprite does not have are skipped)
// to `list`, in order: a place starts a fresh instance, a move changes only what it gives (and is
// ignored on an empty depth), a remove clears the depth.
void applyFrames(const SpriteDef& sprite, int first, int last, DepthList& list);

// What stands at each depth on `frame` when the timeline plays straight from frame 1. Throws
// std::out_of_range for a frame the sprite does not have.
DepthList depthsAt(const SpriteDef& sprite, int frame);

}  // namespace rt
