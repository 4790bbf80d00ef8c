#pragma once
// The game's pictures, each painted by one function into a context of the given size.
#include <cairo.h>

namespace pictures {

// The desert the three game scenes are cut from: sky, dunes, a plain with two trees, cracked ground.
inline constexpr int kDesertWidth = 916, kDesertHeight = 1371;
void paintDesert(cairo_t* cr);

// The title screen's camera shop, with a blank sign band for the title.
inline constexpr int kShopWidth = 914, kShopHeight = 1371;
void paintShop(cairo_t* cr);

// The soft grey backdrop behind the maker's logo.
inline constexpr int kBackdropWidth = 1206, kBackdropHeight = 1718;
void paintBackdrop(cairo_t* cr);

// The loading screen's gear, on a transparent ground.
inline constexpr int kGearSize = 64;
void paintGear(cairo_t* cr);

}  // namespace pictures
