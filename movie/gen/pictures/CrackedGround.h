#pragma once
// Dry cracked earth seen in perspective: pale plates of mud parted by a network of dark cracks,
// small and flat near the horizon, large near the viewer.
#include <cstdint>

#include "Paint.h"

namespace pictures {

struct GroundView {
    double left, right;  // the columns covered
    double top, bottom;  // the rows covered: the far edge and the near edge
    double horizon;      // the row where the ground plane would meet the sky
};

void paintCrackedGround(cairo_t* cr, const GroundView& view, std::uint64_t seed);

}  // namespace pictures
