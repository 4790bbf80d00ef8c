#pragma once
// What a timeline shows on a frame, worked out from its records.
#include <cstdint>
#include <map>
#include <string>

#include "runtime/Movie.h"

namespace movie {

// What stands at one depth of a timeline on some frame.
struct DepthState {
    rt::CharacterId character = 0;
    rt::Matrix matrix{};
    rt::ColorTransform colorTransform{};
    uint16_t ratio = 0;
    uint16_t clipDepth = 0;
    std::string name;
    int placedOn = 0;  // the frame whose place record made this instance
};

// What stands at each depth on `frame` when the timeline plays straight from frame 1: the place, move
// and remove records of frames 1..frame applied in order, as the player does. A place starts a fresh
// instance, a move changes only what it gives (and is ignored on an empty depth), a remove clears the
// depth. Throws std::out_of_range for a frame the sprite does not have.
std::map<uint16_t, DepthState> depthsAt(const rt::SpriteDef& sprite, int frame);

}  // namespace movie
