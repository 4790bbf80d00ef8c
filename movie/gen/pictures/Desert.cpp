// The desert picture, from top to bottom: pale blue sky with a few soft clouds, two dunes with
// sharp crests, a low band of rolling dunes, a sandy plain with a slim green tree and a broad
// autumn tree, and cracked dry ground in the foreground. The game shows it stretched in
// horizontal bands and without smoothing, so everything is drawn as large, clear shapes.
#include <vector>

#include "CrackedGround.h"
#include "Paint.h"
#include "Pictures.h"
#include "Trees.h"

namespace pictures {

namespace {

constexpr double W = kDesertWidth;
constexpr double kPlainTop = 590, kGroundTop = 720;

void paintSky(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kPlainTop);
    addStop(sky, 0.0, hex(0xa9bad6));
    addStop(sky, 0.45, hex(0xb1c1da));
    addStop(sky, 1.0, hex(0xcfd7e3));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
}

// A flat-bottomed cloud of soft puffs, wider than tall.
void paintCloud(cairo_t* cr, Pt at, double width, std::uint64_t seed) {
    Rng rng(seed);
    const Rgb white = hex(0xf7f9fc);
    for (int i = 0; i < 7; ++i) {
        const double dx = rng.uniform(-0.4, 0.4) * width;
        const double r = width * rng.uniform(0.16, 0.26);
        softPuff(cr, at.x + dx, at.y - r * 0.35, r * 1.5, r * 0.8, white, 0.45);
    }
}

// A dune: the lit face in `sun` and everything right of the ridge running down from the
// crest in `shadow`, as desert light from the upper left would show it.
void paintDune(cairo_t* cr, const std::vector<Pt>& skyline, const std::vector<Pt>& ridge, Rgb sun,
               Rgb shadow) {
    const double bottom = kPlainTop + 40;
    cairo_save(cr);
    smoothOpen(cr, skyline);
    cairo_line_to(cr, skyline.back().x, bottom);
    cairo_line_to(cr, skyline.front().x, bottom);
    cairo_close_path(cr);
    cairo_clip(cr);
    setVerticalGradient(cr, ridge.front().y, sun, bottom, shade(sun, -0.06));
    cairo_paint(cr);
    smoothOpen(cr, ridge);
    cairo_line_to(cr, W + 40, bottom);
    cairo_line_to(cr, W + 40, 0);
    cairo_line_to(cr, ridge.front().x, 0);
    cairo_close_path(cr);
    setVerticalGradient(cr, ridge.front().y, shadow, bottom, shade(shadow, 0.12));
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintDunes(cairo_t* cr) {
    const Rgb sun = hex(0xeccb90), shadow = hex(0xcf9c62);
    // The left dune peaks at column 289, row 388, and falls to row 523 at the left edge.
    paintDune(cr,
              {{-20, 530},
               {0, 523},
               {110, 468},
               {215, 413},
               {289, 388},
               {360, 398},
               {460, 428},
               {570, 462},
               {680, 500},
               {790, 545},
               {940, 600}},
              {{289, 388}, {305, 440}, {340, 505}, {400, 570}, {430, 640}}, sun, shadow);
    // The right dune peaks at column 849, row 377; the sky dips to about row 474 between them.
    paintDune(
        cr, {{520, 640}, {600, 566}, {660, 508}, {715, 468}, {785, 410}, {849, 377}, {895, 384}, {940, 398}},
        {{849, 377}, {858, 430}, {885, 500}, {930, 580}}, shade(sun, 0.05), shadow);
    // A low band of rolling dunes in front of both.
    cairo_save(cr);
    smoothOpen(cr, {{-20, 560},
                    {0, 556},
                    {130, 530},
                    {270, 546},
                    {410, 562},
                    {560, 548},
                    {710, 534},
                    {830, 546},
                    {940, 560}});
    cairo_line_to(cr, W + 20, kPlainTop + 40);
    cairo_line_to(cr, -20, kPlainTop + 40);
    cairo_close_path(cr);
    setVerticalGradient(cr, 530, hex(0xe4bd83), kPlainTop, hex(0xdcb27a));
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintPlain(cairo_t* cr) {
    smoothOpen(cr, {{-20, 597}, {180, 588}, {430, 594}, {690, 585}, {940, 592}});
    cairo_line_to(cr, W + 20, kGroundTop + 4);
    cairo_line_to(cr, -20, kGroundTop + 4);
    cairo_close_path(cr);
    setVerticalGradient(cr, kPlainTop, hex(0xe9cf9a), kGroundTop, hex(0xf0dbab));
    cairo_fill(cr);
    // Faint drifts of darker sand across the plain.
    Rng rng(71);
    for (int i = 0; i < 9; ++i) {
        const double y = rng.uniform(610, 705), x = rng.uniform(0, W), len = rng.uniform(90, 220);
        ellipse(cr, x, y, len, rng.uniform(3, 6));
        setColor(cr, hex(0xd9b67e), 0.35);
        cairo_fill(cr);
    }
}

void paintTrees(cairo_t* cr) {
    const TreeLook green{hex(0x3c5e2b), hex(0x5c8c3c), hex(0x93bd5c), hex(0x76a045), 0.3, hex(0x6b4a2f)};
    paintTree(cr, {{232, 548}, 57, 108, {232, 716}, 14, 34, 11}, green);
    const TreeLook autumn{hex(0x97441f), hex(0xd27a2a), hex(0xf0bc4f), hex(0xc4582a), 0.25, hex(0x5e3f2a)};
    paintTree(cr, {{513, 500}, 115, 95, {520, 694}, 22, 48, 23}, autumn);
}

}  // namespace

void paintDesert(cairo_t* cr) {
    paintSky(cr);
    paintCloud(cr, {170, 262}, 220, 3);
    paintCloud(cr, {610, 222}, 280, 5);
    paintCloud(cr, {850, 318}, 160, 7);
    paintDunes(cr);
    paintPlain(cr);
    paintCrackedGround(cr, {0, W, kGroundTop, kDesertHeight, 330}, 41);
    paintTrees(cr);
}

}  // namespace pictures
