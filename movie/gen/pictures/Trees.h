#pragma once
// A leafy tree in the pictures' flat illustrated style: a trunk with two boughs and a crown of
// overlapping clumps, each clump shaded dark below and lit at its top left.
#include <cstdint>

#include "Paint.h"

namespace pictures {

struct TreeLook {
    Rgb shadow, body, light;
    Rgb accent;          // body colour of some clumps, for a mottled crown
    double accentShare;  // fraction of clumps painted in the accent colour
    Rgb bark;
};

struct TreeShape {
    Pt crownCentre;
    double crownRx, crownRy;
    Pt base;  // middle of the trunk's foot
    double trunkWidth;
    int clumps;
    std::uint64_t seed;
};

void paintTree(cairo_t* cr, const TreeShape& shape, const TreeLook& look);

}  // namespace pictures
