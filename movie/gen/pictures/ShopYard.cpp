/*
 * Paints three pieces of a yard with cairo: a plank porch, a cactus standing in the ground or in a
 * pot, and sand ripples with pebbles. Each function builds paths in the caller's coordinates and
 * fills them with fixed hex colours. paintCactus keeps its line settings inside a save/restore
 * pair. paintSandDetails sets a round cap and a width of 5 on the context and leaves them there.
 * The sand marks come from a fixed seed, so every call scatters them in the same places.
 */
#include <algorithm>
#include <cmath>

#include "ShopParts.h"

namespace pictures {

void paintPorch(cairo_t* cr, double left, double right, double top) {
    // deck is the height of the planking seen from above and face the height of the front board
    // below it; with top 300 the deck spans 300 to 340 and the face 340 to 362.
    const double deck = 40, face = 22;
    setColor(cr, hex(0xb98a5c));
    cairo_rectangle(cr, left, top, right - left, deck);
    cairo_fill(cr);
    setColor(cr, hex(0x9a6d45));
    // The grooves sit 10 apart starting 10 below top, so a deck of 40 gets three of them, at
    // top+10, +20 and +30.
    for (double y = top + 10; y < top + deck; y += 10) {
        cairo_rectangle(cr, left, y, right - left, 2);
        cairo_fill(cr);
    }
    setColor(cr, hex(0x7a5033));
    cairo_rectangle(cr, left, top + deck, right - left, face);
    cairo_fill(cr);
    // Posts under the deck's front edge.
    setColor(cr, hex(0x5e3b25));
    // A post is placed every 130 from 20 past left for as long as its left edge is short of right,
    // so the last post can hang up to 10 past right.
    for (double x = left + 20; x < right; x += 130) {
        cairo_rectangle(cr, x, top + deck, 10, face);
        cairo_fill(cr);
    }
}

namespace {

// A rounded upright stem from (x, bottom) up to `top`, `width` across.
void stem(cairo_t* cr, double x, double bottom, double top, double width) {
    // The arc's centre sits r below top so that its half-circle cap peaks exactly at top; going
    // from pi to 2pi passes over the top in cairo's y-down space.
    const double r = width / 2;
    // A new sub-path keeps the arc from joining any current point, so callers can fill straight
    // after.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, top + r, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + r, bottom);
    cairo_line_to(cr, x - r, bottom);
    cairo_close_path(cr);
}

}  // namespace

void paintCactus(cairo_t* cr, Pt base, double height, Planting planting) {
    // The stem is 28 % of height across: a height of 100 gives w 28.
    const double w = height * 0.28;
    const Rgb body = hex(0x5e9a4a), dark = hex(0x3f7435);
    double foot = base.y;
    if (planting == Planting::Ground)
        softPuff(cr, base.x + w * 0.6, base.y, w * 2.2, w * 0.35, hex(0x8a6a44), 0.5);
    // The pot is 32 % of height tall, 42 % wide at its rim and narrows to 76 % of that at its
    // foot; the plant then starts on the rim with the pot's height taken off, so with height 100
    // the cactus is 68 tall.
    if (planting == Planting::Potted) {
        const double potH = height * 0.32, potW = height * 0.42;
        cairo_move_to(cr, base.x - potW / 2, base.y - potH);
        cairo_line_to(cr, base.x + potW / 2, base.y - potH);
        cairo_line_to(cr, base.x + potW * 0.38, base.y);
        cairo_line_to(cr, base.x - potW * 0.38, base.y);
        cairo_close_path(cr);
        setColor(cr, hex(0xc0603a));
        cairo_fill(cr);
        setColor(cr, hex(0xa24d2d));
        cairo_rectangle(cr, base.x - potW / 2 - 3, base.y - potH, potW + 6, potH * 0.22);
        cairo_fill(cr);
        foot = base.y - potH;
        height -= potH;
    }
    // Two arms reaching out from the stem and bending upwards, drawn as thick round strokes.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, w * 0.62);
    setColor(cr, body);
    for (int side : {-1, 1}) {
        // The left arm leaves at 38 % and rises 36 %, and the right leaves at 50 % and rises 24 %,
        // so both tips end 74 % of height above the foot.
        const double armY = foot - height * (side < 0 ? 0.38 : 0.5);
        const double armX = base.x + side * w * 1.05;
        cairo_move_to(cr, base.x, armY);
        cairo_line_to(cr, armX, armY);
        cairo_line_to(cr, armX, armY - height * (side < 0 ? 0.36 : 0.24));
        cairo_stroke(cr);
    }
    // The arms are stroked before the stem so that the stem covers their inner ends.
    cairo_restore(cr);
    stem(cr, base.x, foot, foot - height, w);
    setColor(cr, body);
    cairo_fill(cr);
    // A shaded rib down the right of the stem.
    stem(cr, base.x + w * 0.22, foot, foot - height + w * 0.25, w * 0.3);
    setColor(cr, dark);
    cairo_fill(cr);
}

void paintSandDetails(cairo_t* cr, double width, double top, double bottom) {
    // Seed 211 fixes every position; the ripples take their numbers first, so changing their count
    // moves every pebble.
    Rng rng(211);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Wind ripples: long shallow arcs, lighter on their crest.
    for (int i = 0; i < 14; ++i) {
        // x can start 50 left of the picture so that ripples run in from the edge.
        const double y = rng.uniform(top + 90, bottom - 20), x = rng.uniform(-50, width);
        const double len = rng.uniform(140, 300), sag = rng.uniform(6, 14);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - sag, x + len * 0.7, y - sag, x + len, y);
        setColor(cr, hex(0xc9a66f), 0.35);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 18; ++i) {
        const double x = rng.uniform(0, width), y = rng.uniform(top + 60, bottom);
        const double r = rng.uniform(4, 9);
        ellipse(cr, x, y, r * 1.4, r);
        setColor(cr, hex(0xa88a66));
        cairo_fill(cr);
        ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.6, r * 0.4);
        setColor(cr, hex(0xd4bd9c));
        cairo_fill(cr);
    }
}

}  // namespace pictures
