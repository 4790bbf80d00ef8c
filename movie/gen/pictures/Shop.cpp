// The title screen's camera shop: a little desert shop with a stepped front, a blank cream
// sign band for the game's title, a striped green awning, two windows with cameras on tripods,
// a green door, two trees behind it, sky above and sand in front.
#include <cmath>
#include <utility>

#include "Paint.h"
#include "Pictures.h"
#include "ShopParts.h"
#include "Trees.h"

namespace pictures {

namespace {

constexpr double W = kShopWidth, H = kShopHeight;
// The shop's front, and the sign band that the title is written on.
constexpr Box kFront{56, 270, 802, 635};
constexpr Box kSign{66, 334, 782, 57};
constexpr double kGroundTop = kFront.y + kFront.h;

const Rgb kWall = hex(0xcf7a52), kTrim = hex(0x8a4630), kCream = hex(0xf4ead0);

void fill(cairo_t* cr, Box b, Rgb c) {
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    setColor(cr, c);
    cairo_fill(cr);
}

void paintSkyAndLand(cairo_t* cr) {
    setVerticalGradient(cr, 0, hex(0x9db5d6), kGroundTop, hex(0xd6dee8));
    cairo_paint(cr);
    softPuff(cr, 200, 150, 150, 38, hex(0xf7f9fc), 0.6);
    softPuff(cr, 290, 135, 110, 34, hex(0xf7f9fc), 0.55);
    softPuff(cr, 700, 95, 170, 40, hex(0xf7f9fc), 0.5);
    // Far dunes on the horizon, seen either side of the shop.
    smoothOpen(cr, {{-20, 830}, {60, 790}, {200, 815}, {460, 800}, {720, 812}, {850, 782}, {940, 805}});
    cairo_line_to(cr, W + 20, kGroundTop + 10);
    cairo_line_to(cr, -20, kGroundTop + 10);
    cairo_close_path(cr);
    setColor(cr, hex(0xe2bf88));
    cairo_fill(cr);
    // Sand from the shop's foot to the bottom, with the shop's shadow along its foot.
    setVerticalGradient(cr, kGroundTop, hex(0xe8cf9e), H, hex(0xdcbd88));
    cairo_rectangle(cr, 0, kGroundTop, W, H - kGroundTop);
    cairo_fill(cr);
    softPuff(cr, W / 2 + 20, kGroundTop + 62, kFront.w * 0.62, 34, hex(0xa7804f), 0.55);
}

void paintTrees(cairo_t* cr) {
    const TreeLook green{hex(0x365a2a), hex(0x55853a), hex(0x8fbb59), hex(0x6c9a42), 0.3, hex(0x6b4a2f)};
    paintTree(cr, {{95, 250}, 165, 150, {28, kGroundTop}, 34, 50, 101}, green);
    const TreeLook olive{hex(0x4f5e25), hex(0x7f9a3a), hex(0xbfd26a), hex(0x96a845), 0.3, hex(0x5e3f2a)};
    paintTree(cr, {{825, 275}, 150, 135, {886, kGroundTop}, 30, 46, 103}, olive);
}

// The stepped false front above the sign: raised in the middle, as desert shops are built
// to look taller than they are.
void paintParapet(cairo_t* cr) {
    const double top = kFront.y, mid = 205, midLeft = 300, midRight = 614;
    cairo_move_to(cr, kFront.x, kSign.y);
    cairo_line_to(cr, kFront.x, top);
    cairo_line_to(cr, midLeft, top);
    cairo_line_to(cr, midLeft, mid + 25);
    cairo_curve_to(cr, midLeft + 60, mid, midRight - 60, mid, midRight, mid + 25);
    cairo_line_to(cr, midRight, top);
    cairo_line_to(cr, kFront.x + kFront.w, top);
    cairo_line_to(cr, kFront.x + kFront.w, kSign.y);
    cairo_close_path(cr);
    setColor(cr, kWall);
    cairo_fill(cr);
    // Coping along the raised middle's rounded top and the two lower shoulders.
    cairo_move_to(cr, midLeft, top);
    cairo_line_to(cr, midLeft, mid + 25);
    cairo_curve_to(cr, midLeft + 60, mid, midRight - 60, mid, midRight, mid + 25);
    cairo_line_to(cr, midRight, top);
    setColor(cr, kTrim);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    fill(cr, {kFront.x - 8, top - 12, midLeft - kFront.x + 8, 14}, kTrim);
    fill(cr, {midRight, top - 12, kFront.x + kFront.w + 8 - midRight, 14}, kTrim);
    // A round lens-shaped plaque in the raised middle.
    for (auto [r, c] : {std::pair{34.0, kTrim}, std::pair{27.0, kCream}, std::pair{16.0, kTrim},
                        std::pair{9.0, hex(0x34476b)}}) {
        cairo_arc(cr, W / 2, 272, r, 0, 2 * M_PI);
        setColor(cr, c);
        cairo_fill(cr);
    }
}

void paintSignBand(cairo_t* cr) {
    fill(cr, {kFront.x - 8, kSign.y - 12, kFront.w + 16, 12}, kTrim);
    fill(cr, kSign, kCream);
    fill(cr, {kSign.x, kSign.y + kSign.h - 6, kSign.w, 6}, hex(0xe3d5b1));
    fill(cr, {kFront.x - 8, kSign.y + kSign.h, kFront.w + 16, 10}, kTrim);
}

// The striped awning over the windows and door, its hem cut in scallops.
void paintAwning(cairo_t* cr) {
    const double top = kSign.y + kSign.h + 10, bottom = top + 78;
    // Fourteen stripes over the shop's width plus an overhang each side.
    const double left = kFront.x - 14, stripe = (kFront.w + 28) / 14;
    fill(cr, {kFront.x, bottom, kFront.w, 26}, shade(kWall, -0.25));  // shade on the wall
    for (int i = 0; i < 14; ++i) {
        const double x0 = left + i * stripe;
        const Rgb c = i % 2 ? hex(0xf1ecd6) : hex(0x2f8a4c);
        cairo_rectangle(cr, x0, top, stripe, bottom - top);
        setColor(cr, c);
        cairo_fill(cr);
        cairo_arc(cr, x0 + stripe / 2, bottom, stripe / 2, 0, M_PI);
        setColor(cr, shade(c, -0.08));
        cairo_fill(cr);
    }
    // Darker band at the awning's top where it meets the wall.
    fill(cr, {kFront.x - 14, top, kFront.w + 28, 10}, hex(0x1f6b39));
}

void paintFront(cairo_t* cr) {
    paintParapet(cr);
    fill(cr, {kFront.x, kSign.y, kFront.w, kGroundTop - kSign.y}, kWall);
    // Plank lines across the wall.
    for (double y = 520; y < kGroundTop - 40; y += 46)
        fill(cr, {kFront.x, y, kFront.w, 3}, shade(kWall, -0.1));
    // Corner posts and the plinth.
    fill(cr, {kFront.x, kSign.y, 22, kGroundTop - kSign.y}, kTrim);
    fill(cr, {kFront.x + kFront.w - 22, kSign.y, 22, kGroundTop - kSign.y}, kTrim);
    fill(cr, {kFront.x, kGroundTop - 36, kFront.w, 36}, shade(kTrim, -0.1));
    paintSignBand(cr);
    paintShopWindow(cr, {112, 545, 252, 240}, CameraKind::Compact);
    paintShopWindow(cr, {550, 545, 252, 240}, CameraKind::FilmCamera);
    paintShopDoor(cr, {400, 545, 114, kGroundTop - 545 - 8});
    paintAwning(cr);
}

}  // namespace

void paintShop(cairo_t* cr) {
    paintSkyAndLand(cr);
    paintTrees(cr);
    paintFront(cr);
    paintPorch(cr, kFront.x - 24, kFront.x + kFront.w + 24, kGroundTop - 6);
    paintCactus(cr, {kFront.x + 22, kGroundTop + 2}, 110, Planting::Potted);
    paintCactus(cr, {kFront.x + kFront.w - 22, kGroundTop + 2}, 96, Planting::Potted);
    paintSandDetails(cr, W, kGroundTop, H);
    paintCactus(cr, {95, 1290}, 190, Planting::Ground);
}

}  // namespace pictures
