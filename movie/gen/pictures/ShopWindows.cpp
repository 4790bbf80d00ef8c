#include <cmath>
#include <utility>

#include "ShopParts.h"

namespace pictures {

namespace {

const Rgb kFrame = hex(0xf6efdc), kFrameShade = hex(0xc9bc9c);
const Rgb kBlack = hex(0x2a2a2e), kMetal = hex(0xa3a9b0);

void fillBox(cairo_t* cr, Box b, Rgb c) {
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    setColor(cr, c);
    cairo_fill(cr);
}

// Panes of glass: a cool gradient with two slanting streaks of reflected light.
void paintGlass(cairo_t* cr, Box g) {
    setVerticalGradient(cr, g.y, hex(0xdbe7ee), g.y + g.h, hex(0xa8bfcd));
    cairo_rectangle(cr, g.x, g.y, g.w, g.h);
    cairo_fill(cr);
}

void paintReflections(cairo_t* cr, Box g) {
    cairo_save(cr);
    cairo_rectangle(cr, g.x, g.y, g.w, g.h);
    cairo_clip(cr);
    for (auto [offset, width] : {std::pair{0.15, 0.16}, std::pair{0.42, 0.06}}) {
        const double x = g.x + g.w * offset;
        cairo_move_to(cr, x + g.h * 0.5, g.y);
        cairo_line_to(cr, x + g.h * 0.5 + g.w * width, g.y);
        cairo_line_to(cr, x + g.w * width, g.y + g.h);
        cairo_line_to(cr, x, g.y + g.h);
        cairo_close_path(cr);
        setColor(cr, {1, 1, 1}, 0.28);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A tripod whose head is at `head`, its three legs spread down to `floor`.
void paintTripod(cairo_t* cr, Pt head, double floor, double spread) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0x3d3f44));
    cairo_set_line_width(cr, 7);
    for (double dx : {-spread, spread}) {
        cairo_move_to(cr, head.x, head.y);
        cairo_line_to(cr, head.x + dx, floor);
    }
    cairo_stroke(cr);
    setColor(cr, hex(0x55585e));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, head.x, head.y);
    cairo_line_to(cr, head.x + spread * 0.15, floor - 8);
    cairo_stroke(cr);
    // The centre column and the pan head the camera sits on.
    fillBox(cr, {head.x - 9, head.y - 14, 18, 16}, hex(0x3d3f44));
}

void roundedBox(cairo_t* cr, Box b, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void paintLens(cairo_t* cr, Pt c, double r) {
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    setColor(cr, kMetal);
    cairo_fill(cr);
    cairo_arc(cr, c.x, c.y, r * 0.78, 0, 2 * M_PI);
    setColor(cr, hex(0x15161a));
    cairo_fill(cr);
    cairo_arc(cr, c.x, c.y, r * 0.5, 0, 2 * M_PI);
    setColor(cr, hex(0x34476b));
    cairo_fill(cr);
    cairo_arc(cr, c.x - r * 0.22, c.y - r * 0.22, r * 0.18, 0, 2 * M_PI);
    setColor(cr, {1, 1, 1}, 0.75);
    cairo_fill(cr);
}

// A compact camera seen from the front: black body, silver top plate, big lens, flash window.
void paintCompact(cairo_t* cr, Pt base) {
    const Box body{base.x - 58, base.y - 62, 116, 62};
    roundedBox(cr, {base.x - 22, body.y - 14, 44, 20}, 5);
    setColor(cr, kBlack);
    cairo_fill(cr);
    roundedBox(cr, body, 9);
    setColor(cr, kBlack);
    cairo_fill(cr);
    roundedBox(cr, {body.x, body.y, body.w, 16}, 6);
    setColor(cr, hex(0xc5cad0));
    cairo_fill(cr);
    fillBox(cr, {body.x + 10, body.y + 3, 20, 9}, hex(0xf1f3f5));
    fillBox(cr, {body.x + body.w - 24, body.y - 5, 14, 6}, hex(0xb8322a));
    paintLens(cr, {base.x, body.y + 36}, 26);
}

// An old film camera seen from the side: a box body with two film reels on top and a long lens.
void paintFilmCamera(cairo_t* cr, Pt base) {
    const Box body{base.x - 50, base.y - 66, 92, 66};
    for (double dx : {-26.0, 20.0}) {
        cairo_arc(cr, base.x + dx - 4, body.y - 26, 26, 0, 2 * M_PI);
        setColor(cr, kBlack);
        cairo_fill(cr);
        cairo_arc(cr, base.x + dx - 4, body.y - 26, 9, 0, 2 * M_PI);
        setColor(cr, kMetal);
        cairo_fill(cr);
    }
    roundedBox(cr, body, 7);
    setColor(cr, hex(0x4a3a30));
    cairo_fill(cr);
    fillBox(cr, {body.x + 8, body.y + 10, 40, 8}, hex(0xb49a6c));
    // The lens barrel points left, out of the shop.
    fillBox(cr, {body.x - 44, body.y + 18, 46, 30}, kBlack);
    fillBox(cr, {body.x - 52, body.y + 12, 12, 42}, kMetal);
}

}  // namespace

void paintShopWindow(cairo_t* cr, Box f, CameraKind camera) {
    const double border = 16;
    const Box glass{f.x + border, f.y + border, f.w - 2 * border, f.h - 2 * border};
    fillBox(cr, {f.x + 6, f.y + 6, f.w, f.h}, kFrameShade);
    fillBox(cr, f, kFrame);
    paintGlass(cr, glass);
    // A display shelf at the bottom of the window, and the camera on show.
    const double shelf = glass.y + glass.h - 26;
    fillBox(cr, {glass.x, shelf, glass.w, 26}, hex(0x8c5a3c));
    fillBox(cr, {glass.x, shelf, glass.w, 5}, hex(0xb27a52));
    const Pt head{glass.x + glass.w / 2, glass.y + glass.h * 0.45};
    paintTripod(cr, head, shelf + 4, glass.w * 0.22);
    if (camera == CameraKind::Compact)
        paintCompact(cr, {head.x, head.y - 12});
    else
        paintFilmCamera(cr, {head.x + 6, head.y - 12});
    paintReflections(cr, glass);
    // The sill under the window.
    fillBox(cr, {f.x - 12, f.y + f.h, f.w + 24, 14}, kFrame);
    fillBox(cr, {f.x - 12, f.y + f.h + 14, f.w + 24, 6}, kFrameShade);
}

void paintShopDoor(cairo_t* cr, Box f) {
    fillBox(cr, {f.x - 12, f.y - 12, f.w + 24, f.h + 12}, kFrame);
    fillBox(cr, f, hex(0x2f6a43));
    const Box pane{f.x + 18, f.y + 20, f.w - 36, f.h * 0.45};
    paintGlass(cr, pane);
    paintReflections(cr, pane);
    // Two recessed panels below the pane.
    for (int i = 0; i < 2; ++i) {
        const Box panel{f.x + 18, pane.y + pane.h + 24 + i * (f.h * 0.22), f.w - 36, f.h * 0.17};
        fillBox(cr, panel, hex(0x275a38));
        fillBox(cr, {panel.x, panel.y, panel.w, 4}, hex(0x1d4429));
    }
    cairo_arc(cr, f.x + f.w - 16, f.y + f.h * 0.58, 6, 0, 2 * M_PI);
    setColor(cr, hex(0xe0b44a));
    cairo_fill(cr);
}

}  // namespace pictures
