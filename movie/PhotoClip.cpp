// The photo clip over the viewfinder window: a shutter curtain drops and closes the window, a black
// plate fades away, and the window is left framed by the photograph's light-grey border. Its frame 24
// is where the game judges the shot. Coordinates are the clip's own; all of it lies above its origin.
#include <algorithm>

#include "movie/Characters.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/TimelineWriter.h"

namespace movie {
namespace {

constexpr rt::CharacterId kBars = 4001, kCurtainEdge = 4002, kFirstCurtain = 4003;  // curtains 4003..4012
constexpr rt::CharacterId kClosedBorder = 4013, kBorder = 4014, kFade = 4015, kClearPlate = 4016;

constexpr uint16_t kBarsDepth = 2, kShutterDepth = 3, kFadeDepth = 4;

const rt::Path kWindow = rt::Path::rect(-29.95, -68.3, 29.9, -12.2);

void add(rt::ShapeDef& s, rt::Path p, uint32_t hex, bool evenOdd = false) {
    s.records.push_back(solidRecord(std::move(p), rt::rgb(hex), evenOdd));
}

// A bar above and a bar below the window: a white rounded frame holding a red strip with a black slit.
rt::ShapeDef bars() {
    rt::ShapeDef s;
    for (double top : {-75.5, -11.5}) {
        add(s, rt::Path::roundedRect(-37, top, 38.5, top + 7, 2.5), 0xffffff);
        add(s, rt::Path::rect(-36, top + 1, 37.5, top + 6), 0xff0000);
        add(s, rt::Path::rect(-32.25, top + 3.5 - 1.075, 32.25, top + 3.5 + 1.075), 0x000000);
    }
    return s;
}

// The curtain's leading edge peeping out under the upper bar.
rt::ShapeDef curtainEdge() {
    rt::ShapeDef s;
    add(s, rt::Path::rect(-34.85, -71.55, 36.35, -70.0), 0xe0e0e0);
    add(s, rt::Path::rect(-34.85, -70.0, 36.35, -68.4), 0xa0a0a0);
    add(s, rt::Path::rect(-34.85, -68.4, 36.35, -66.75), 0x3e433e);
    return s;
}

struct CurtainFrame {
    double width, top, bottom;
    double grey;  // height of the grey blind; below it the curtain is black
};

// Frames 3 to 12: the blind drops from the upper bar, then sinks towards the lower bar trailing
// black, and the black grows upwards until the window closes.
constexpr CurtainFrame kCurtains[] = {
    {76.05, -72.05, -57.2, 14.85}, {78.00, -71.5, -39.95, 31.55}, {77.80, -71.95, -27.95, 44.0},
    {78.75, -72.05, -17.95, 54.1}, {80.45, -53.55, -7.9, 20.0},   {80.70, -50.8, -8.55, 16.0},
    {80.60, -49.15, -8.25, 12.0},  {80.85, -47.05, -8.15, 8.0},   {80.70, -51.1, -8.4, 5.0},
    {80.55, -60.15, -8.25, 3.0},
};

// Dark grey with darker rows along its upper edge, shaded sides and a light rim at its lower edge.
rt::ShapeDef curtain(const CurtainFrame& c) {
    const double l = -c.width / 2, r = c.width / 2, greyEnd = c.top + c.grey;
    rt::ShapeDef s;
    if (greyEnd < c.bottom) add(s, rt::Path::rect(l, greyEnd, r, c.bottom), 0x000000);
    add(s, rt::Path::rect(l, c.top, r, greyEnd), 0x454545);
    const uint32_t sides[] = {0xcccccc, 0x999999, 0x666666};
    for (int i = 0; i < 3; ++i) {
        add(s, rt::Path::rect(l + i, c.top, l + i + 1, greyEnd), sides[i]);
        add(s, rt::Path::rect(r - i - 1, c.top, r - i, greyEnd), sides[i]);
    }
    const double row = std::min(1.0, c.grey / 4);
    add(s, rt::Path::rect(l, c.top, r, c.top + row), 0x000000);
    add(s, rt::Path::rect(l, c.top + row, r, c.top + 2 * row), 0x333333);
    add(s, rt::Path::rect(l, greyEnd - row, r, greyEnd), 0xe3e3e3);
    return s;
}

// The photograph's border: a light-grey square ring whose hole is the window, optionally closed black.
rt::ShapeDef border(bool closed) {
    rt::ShapeDef s;
    rt::Path ring = rt::Path::rect(-32, -72.1, 31.95, -8.15);
    ring.append(kWindow);
    add(s, std::move(ring), 0xe3e3e3, true);
    if (closed) add(s, kWindow, 0x000000);
    return s;
}

void addDrawings(rt::Movie& m) {
    define(m, kBars, bars());
    define(m, kCurtainEdge, curtainEdge());
    rt::CharacterId id = kFirstCurtain;
    for (const CurtainFrame& c : kCurtains) define(m, id++, curtain(c));
    define(m, kClosedBorder, border(true));
    define(m, kBorder, border(false));
    // The black plate keeps its outline and fades to a transparent near-black.
    define(m, kFade, rt::MorphShapeDef{kWindow, kWindow, rt::rgb(0x000000, 255), rt::rgb(0x010101, 0)});
    rt::ShapeDef clear;
    add(clear, kWindow, 0x010101);
    clear.records.back().fill.color.a = 0;
    define(m, kClearPlate, std::move(clear));
}

// Ratios of the fade on frames 16 to 21: six even steps out of 65535.
constexpr uint16_t kFadeRatios[] = {9362, 18725, 28087, 37449, 46811, 56174};

void writeTimeline(rt::SpriteDef& clip) {
    TimelineWriter t(clip);
    t.setFrameCount(24);
    t.place(1, kBarsDepth, kBars);
    t.label(2, "play").place(2, kShutterDepth, kCurtainEdge);
    for (int f = 3; f <= 12; ++f) t.remove(f, kShutterDepth).place(f, kShutterDepth, kFirstCurtain + (f - 3));
    t.remove(13, kShutterDepth).place(13, kShutterDepth, kClosedBorder);
    t.remove(15, kShutterDepth).place(15, kShutterDepth, kBorder);
    t.placeMorph(15, kFadeDepth, kFade, {}, 0);
    for (int f = 16; f <= 21; ++f) t.move(f, kFadeDepth, std::nullopt, std::nullopt, kFadeRatios[f - 16]);
    t.remove(22, kFadeDepth).place(22, kFadeDepth, kClearPlate);
    t.label(24, "end").remove(24, kFadeDepth);
}

}  // namespace

void addPhotoClip(rt::Movie& m) {
    addDrawings(m);
    rt::SpriteDef clip;
    writeTimeline(clip);
    define(m, ids::kPhotoClip, std::move(clip));
}

}  // namespace movie
