// The game screen's still parts: the translucent band around the viewfinder, the running film strip,
// the hit and miss markers, the white side panels, and the texts at the top.
#include <cmath>
#include <numbers>
#include <vector>

#include "movie/Characters.h"
#include "movie/Ids.h"
#include "movie/ScreenParts.h"
#include "movie/TimelineWriter.h"
#include "movie/Tweens.h"

namespace movie::screen {
namespace {
using namespace ids;

constexpr rt::CharacterId kBandBlocks = 1002, kStripShape = 1003, kRingShape = 1004, kCrossShape = 1005;
constexpr rt::CharacterId kPanelRect = 1040;

const rt::RGBA kWhite = rt::rgb(0xffffff);

// The button's states all show the same drawing: the list of records covers all four.
constexpr uint8_t kAllStates = rt::Up | rt::Over | rt::Down | rt::Hit;

// Two white blocks, tinted a translucent blue by the button's colour change; the gap between them is
// the clear viewfinder window.
void addBand(rt::Movie& m) {
    rt::Path blocks = rt::Path::rect(-98.95, -28.00, -18.50, 27.95);
    blocks.append(rt::Path::rect(19.00, -28.00, 88.10, 27.95));
    define(m, kBandBlocks, solidShape(std::move(blocks), kWhite));
    const rt::ColorTransform blue{0, 100, 164, 179, 0, 0, 0, 0};
    rt::ButtonDef band;
    band.records.push_back(
        {kAllStates, kBandBlocks, 1, {1.859375, 0, 0, 1.1875, rt::toTwips(0.95), rt::toTwips(-33.20)}, blue});
    define(m, kColisionador, std::move(band));
}

// A black strip pierced by a row of 32 rounded holes; two copies, the lower one mirrored, run right by
// a little each frame and jump back when the clip loops, so the perforations seem to roll on forever.
void addFilmStrip(rt::Movie& m) {
    rt::Path strip = rt::Path::rect(-359.45, -8.40, 359.45, 6.50);
    constexpr double kPitch = 22.45, kHoleW = 11.9;
    for (int i = 0; i < 32; ++i) {
        double cx = (i - 15.5) * kPitch;
        strip.append(rt::Path::roundedRect(cx - kHoleW / 2, -4.55, cx + kHoleW / 2, 0.10, 1.5));
    }
    define(m, kStripShape, solidShape(std::move(strip), rt::rgb(0x000000), true));

    rt::SpriteDef clip;
    TimelineWriter t(clip);
    const std::vector<int32_t> xs = tweenTwips({{1, -21.25}, {20, 0.35}});
    const int32_t upperY = rt::toTwips(-49), lowerY = rt::toTwips(55);
    t.place(1, 1, kStripShape, {1, 0, 0, 1, xs[0], upperY});
    t.place(1, 2, kStripShape, {1, 0, 0, -1, xs[0], lowerY});
    for (int f = 2; f <= 20; ++f) {
        t.move(f, 1, rt::Matrix{1, 0, 0, 1, xs[f - 1], upperY});
        t.move(f, 2, rt::Matrix{1, 0, 0, -1, xs[f - 1], lowerY});
    }
    define(m, kFilmStrip, std::move(clip));
}

// Appends an arc around `c` from angle `from` to `to` (degrees, clockwise on the screen), the current
// point being its start. It is cut at every quarter turn so that its control points stay inside the
// circle's box and the drawing's bounds are exact.
void arc(rt::Path& p, rt::Point c, double r, double from, double to) {
    std::vector<double> cuts{from};
    for (double q = std::floor(from / 90 + 1) * 90; q < to; q += 90) cuts.push_back(q);
    cuts.push_back(to);
    for (size_t i = 1; i < cuts.size(); ++i) {
        const double s = cuts[i - 1] * std::numbers::pi / 180, e = cuts[i] * std::numbers::pi / 180;
        const double k = 4.0 / 3.0 * std::tan((e - s) / 4) * r;
        p.cubicTo(c.x + r * std::cos(s) - k * std::sin(s), c.y + r * std::sin(s) + k * std::cos(s),
                  c.x + r * std::cos(e) + k * std::sin(e), c.y + r * std::sin(e) - k * std::cos(e),
                  c.x + r * std::cos(e), c.y + r * std::sin(e));
    }
}

// A stroke of width `w` with round ends from `a` to `b`, as a filled outline.
rt::Path capsule(rt::Point a, rt::Point b, double w) {
    const double r = w / 2, dir = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi;
    const double nx = std::cos((dir - 90) * std::numbers::pi / 180) * r,
                 ny = std::sin((dir - 90) * std::numbers::pi / 180) * r;
    rt::Path p;
    p.moveTo(a.x + nx, a.y + ny).lineTo(b.x + nx, b.y + ny);
    arc(p, b, r, dir - 90, dir + 90);
    p.lineTo(a.x - nx, a.y - ny);
    arc(p, a, r, dir + 90, dir + 270);
    return p.close();
}

// The markers the shot evaluation shows over the window: a green ring standing on its lowest point at
// the origin, and a red X above the origin.
void addMarkers(rt::Movie& m) {
    rt::Path ring = rt::Path::circle(0, -28.1, 28.1);
    ring.append(rt::Path::circle(0, -28.1, 20.1));
    define(m, kRingShape, solidShape(std::move(ring), rt::rgb(0x33ff00), true));

    // Two strokes 9 px wide whose round ends just reach the corners of the 55.5 px square.
    constexpr double kW = 9, kHalf = 27.75, kEnd = kHalf - kW / 2;
    rt::Path cross = capsule({-kEnd, -kHalf - kEnd}, {kEnd, -kHalf + kEnd}, kW);
    cross.append(capsule({-kEnd, -kHalf + kEnd}, {kEnd, -kHalf - kEnd}, kW));
    define(m, kCrossShape, solidShape(std::move(cross), rt::rgb(0xff0000)));

    rt::ButtonDef circulo, equis;
    circulo.records.push_back({kAllStates, kRingShape, 1, {}, {}});
    equis.records.push_back({kAllStates, kCrossShape, 1, {}, {}});
    define(m, kCirculo, std::move(circulo));
    define(m, kEquis, std::move(equis));
}

// A white sheet scaled over the sides of the stage, hiding whatever reaches out of it.
void addSidePanel(rt::Movie& m) {
    define(m, kPanelRect, solidShape(rt::Path::rect(0, 0, 279, 345), kWhite));
    define(m, kSidePanel, holder(kPanelRect));
}

rt::EditTextDef field(double right, double bottom, rt::CharacterId font, double size, std::string text) {
    rt::EditTextDef f;
    f.box = {-2, -2, right, bottom};
    f.font = font;
    f.size = size;
    f.color = kWhite;
    f.align = rt::TextAlign::Center;
    f.initialText = std::move(text);
    return f;
}

void addTexts(rt::Movie& m) {
    define(m, kLabelPuntos, field(60.05, 24, kFontBusorama, 18, "Puntos"));
    define(m, kLabelBonificacion, field(113, 24, kFontBusorama, 18, "Bonificacion"));
    define(m, kFieldBonifica, field(113, 24, kFontBusorama, 18, ""));
    define(m, kFieldPuntos, field(65.05, 24, kFontBusorama, 18, ""));
    define(m, kTitle, field(198, 34.8, kFontForte, 30, "Foto al Vuelo"));
}

}  // namespace

void addScreenDecor(rt::Movie& m) {
    addBand(m);
    addFilmStrip(m);
    addMarkers(m);
    addSidePanel(m);
    addTexts(m);
}

}  // namespace movie::screen
