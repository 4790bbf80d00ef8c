// The maker's wordmark "lumicantos": ten letters, each its own piece, that fly into one row across the
// middle of the stage, rest, and then zoom with the whole logo.
#include <cmath>
#include <functional>
#include <numbers>

#include "movie/StartupParts.h"

namespace movie::startup {
namespace {

// Letters are drawn with a 3.2 px stroke on an 11 px x-height, baseline at y 0, from x 0 rightwards.
// Every part winds clockwise on the screen and holes wind the other way, so one path per letter fills
// with the non-zero rule wherever the parts overlap.
constexpr double kStem = 3.2, kXHeight = 11, kBowl = 5.5, kCounter = kBowl - kStem;

void arc(rt::Path& p, double cx, double cy, double rx, double ry, double from, double to, bool first) {
    const int steps = std::max(4, int(std::ceil(std::abs(to - from) / 5)));
    for (int i = 0; i <= steps; ++i) {
        double a = (from + (to - from) * i / steps) * std::numbers::pi / 180;
        double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
        if (first && i == 0)
            p.moveTo(x, y);
        else
            p.lineTo(x, y);
    }
}

// A stroke along part of an ellipse, between the outer radii (rx, ry) and the inner ones, from angle
// `from` to `to` in degrees, clockwise on the screen from the positive x axis.
void band(rt::Path& p, double cx, double cy, double rx, double ry, double irx, double iry, double from,
          double to) {
    arc(p, cx, cy, rx, ry, from, to, true);
    arc(p, cx, cy, irx, iry, to, from, false);
    p.close();
}

void ring(rt::Path& p, double cx, double cy, double r, double ir) {
    arc(p, cx, cy, r, r, 0, 360, true);
    p.close();
    arc(p, cx, cy, ir, ir, 360, 0, true);
    p.close();
}

void stem(rt::Path& p, double x0, double y0, double x1, double y1) {
    p.append(rt::Path::rect(x0, y0, x1, y1));
}

void bowlBand(rt::Path& p, double cx, double from, double to) {
    band(p, cx, -kBowl, kBowl, kBowl, kCounter, kCounter, from, to);
}

struct Letter {
    char name;
    double width;
    double originAbove;  // height of the piece's origin above the baseline, about the middle of its face
    std::function<void(rt::Path&)> draw;
};

const Letter kLetters[] = {
    {'l', 3, 9.3, [](rt::Path& p) { stem(p, 0, -20.4, 3, 0); }},
    {'u', 11, 5.5,
     [](rt::Path& p) {
         stem(p, 0, -kXHeight, kStem, -kBowl);
         stem(p, 11 - kStem, -kXHeight, 11, 0);
         bowlBand(p, 5.5, 0, 180);
     }},
    {'m', 14, 5.5,
     [](rt::Path& p) {
         const double w = 2.8, r = 4.2, cy = -kXHeight + r;
         stem(p, 0, -kXHeight, w, 0);
         stem(p, 2 * w, cy, 3 * w, 0);
         stem(p, 4 * w, cy, 5 * w, 0);
         band(p, r, cy, r, r, r - w, r - w, 180, 360);
         band(p, 2 * w + r, cy, r, r, r - w, r - w, 180, 360);
     }},
    {'i', 3.2, 8.2,
     [](rt::Path& p) {
         stem(p, 0, -kXHeight, kStem, 0);
         arc(p, 1.6, -14.6, 1.8, 1.8, 0, 360, true);
         p.close();
     }},
    {'c', 11, 5.5, [](rt::Path& p) { bowlBand(p, 5.5, 40, 320); }},
    {'a', 11, 5.5,
     [](rt::Path& p) {
         ring(p, 5.5, -kBowl, kBowl, kCounter);
         stem(p, 11 - kStem, -kXHeight, 11, 0);
     }},
    {'n', 11, 5.5,
     [](rt::Path& p) {
         stem(p, 0, -kXHeight, kStem, 0);
         stem(p, 11 - kStem, -kBowl, 11, 0);
         bowlBand(p, 5.5, 180, 360);
     }},
    {'t', 8.4, 7.75,
     [](rt::Path& p) {
         stem(p, 2.6, -15.5, 2.6 + kStem, 0);
         stem(p, 0, -kXHeight, 8.4, -kXHeight + 2.8);
     }},
    {'o', 11, 5.5, [](rt::Path& p) { ring(p, 5.5, -kBowl, kBowl, kCounter); }},
    {'s', 9, 5.5,
     [](rt::Path& p) {
         // Two half-loops of an ellipse meeting in the middle of the x-height.
         const double t = 2.4, rx = 3.3, ry = (kXHeight - t) / 4;
         band(p, 4.5, -kXHeight + t / 2 + ry, rx + t / 2, ry + t / 2, rx - t / 2, ry - t / 2, 90, 330);
         band(p, 4.5, -t / 2 - ry, rx + t / 2, ry + t / 2, rx - t / 2, ry - t / 2, -90, 150);
     }},
};

constexpr rt::RGBA kBlue = rt::rgb(0x2b6cb0), kBlueShade = rt::rgb(0x1a4370);
constexpr rt::RGBA kOrange = rt::rgb(0xef8a23), kOrangeShade = rt::rgb(0xa45a14);
// The darker copy lies this far below the face, so even the round letters stand 12.6 px tall with it.
constexpr double kShadowDrop = 1.6;

// Where each piece comes from and where it rests. The middle six fly in on frames 2 to 24 from above and
// below the stage, the outer four on frames 39 to 63 from its sides. The two end letters, spreading the
// farthest, finish the zoom one frame later than the rest.
struct Piece {
    bool blue;
    int firstFrame, restFrame, zoomEnd;
    double fromX, fromY;
    double restX, restY;
};

// clang-format off
constexpr Piece kPieces[kPieceCount] = {
    // blue   in  rest  zoom   from          rest
    {true,  39, 63, 139, -40, 120,   110.0, 179.5},   // l
    {true,  39, 63, 138, -30, 245,   118.6, 183.3},   // u
    {true,   2, 24, 138,  70, -40,   132.7, 183.3},   // m
    {true,   2, 24, 138, 125, 515,   142.9, 180.6},   // i
    {false,  2, 24, 138, 135, -35,   151.6, 183.3},   // c
    {false,  2, 24, 138, 185, 520,   164.2, 183.3},   // a
    {false,  2, 24, 138, 195, -40,   176.8, 183.3},   // n
    {false,  2, 24, 138, 250, 515,   188.1, 181.05},  // t
    {false, 39, 63, 138, 355, 130,   199.4, 183.3},   // o
    {false, 39, 63, 139, 360, 250,   211.0, 183.3},   // s
};
// clang-format on

// The zoom scales the resting row by 9/7 about its middle (across, halfway between the end letters;
// down, halfway between the highest and lowest origins) and lowers it by 20 px, so that the row of
// origins, x 110 to 211 and y 179.5 to 183.3 at rest, ends at about x 96 to 225 and y 199 to 204.
constexpr double kZoomScale = 9.0 / 7.0, kZoomCentreX = 160.5, kZoomCentreY = 181.4, kZoomDrop = 20;

rt::ShapeDef pieceShape(const Letter& letter, bool blue) {
    rt::Path face;
    letter.draw(face);
    face = face.transformed(rt::Affine::translate(-letter.width / 2, letter.originAbove));
    rt::ShapeRecord shade{face.transformed(rt::Affine::translate(0, kShadowDrop)),
                          rt::Fill::solid(blue ? kBlueShade : kOrangeShade), std::nullopt, false};
    rt::ShapeRecord front{face, rt::Fill::solid(blue ? kBlue : kOrange), std::nullopt, false};
    return rt::ShapeDef{{shade, front}, {}, {}};
}

std::vector<Key> pieceKeys(const Piece& p) {
    const double zx = kZoomCentreX + (p.restX - kZoomCentreX) * kZoomScale;
    const double zy = kZoomCentreY + kZoomDrop + (p.restY - kZoomCentreY) * kZoomScale;
    return {{p.firstFrame, p.fromX, p.fromY, 1},
            {p.restFrame, p.restX, p.restY, 1},
            {kZoomFirst, p.restX, p.restY, 1},
            {p.zoomEnd, zx, zy, kZoomScale}};
}

}  // namespace

void addWordmark(rt::Movie& m) {
    TimelineWriter tl(m.mainTimeline);
    for (int i = 0; i < kPieceCount; ++i) {
        const Piece& p = kPieces[i];
        const CharacterId id = CharacterId(kFirstPiece + i);
        define(m, id, pieceShape(kLetters[i], p.blue));
        auto keys = pieceKeys(p);
        tl.place(p.firstFrame, pieceDepth(i), id, keyMatrix(keys.front()));
        writeTween(tl, pieceDepth(i), keys);
    }
}

}  // namespace movie::startup
