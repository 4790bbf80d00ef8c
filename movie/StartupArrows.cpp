// The four green arrows around the wordmark: still pictures while they fly in and zoom, then, from
// frame 138, four clips in step whose light circles the logo anticlockwise once every 100 frames.
#include <array>

#include "movie/StartupParts.h"

namespace movie::startup {
namespace {

constexpr rt::RGBA kOlive = rt::rgb(0x77a545), kShade = rt::rgb(0x558d3a);
constexpr rt::RGBA kLit = rt::rgb(0x33cc33), kFlash = rt::rgb(0x00ff00);

// Each arrow's face, a triangle centred on the arrow's origin, and where its darker copy lies.
struct ArrowShape {
    std::array<rt::Point, 3> face;
    rt::Point shadeOffset;
};

const std::array<ArrowShape, 4> kShapes{{
    {{{{-16.375, -8.275}, {16.375, -8.275}, {0, 8.275}}}, {1.5, 0}},  // bottom, pointing down
    {{{{0, -8.3}, {16.35, 8.3}, {-16.35, 8.3}}}, {1.5, 0}},           // top, pointing up
    {{{{-8.1, 0}, {8.1, -16.45}, {8.1, 16.45}}}, {1.5, 0}},           // left, pointing left
    {{{{8.25, 0}, {-8.25, 16.45}, {-8.25, -16.45}}}, {0, 1.45}},      // right, pointing right
}};

// Flight, zoom and the clip's place of each arrow. The bottom and top arrows fly in on frames 76 to 99
// and zoom with the wordmark from frame 100 to 137; the side arrows fly in on frames 114 to 137, growing
// as they come. On frame 138 each still arrow gives way to its clip at the logo's final scale.
struct ArrowPath {
    int first, landed;
    rt::Point from, to;
    double toScale;
    rt::Point zoomTo;  // on frame 137, for the arrows that land before the zoom
    double zoomScale;  // 0: no zoom of its own
    rt::Point clip;
};

// clang-format off
const std::array<ArrowPath, 4> kPaths{{
    // bottom, top, left, right
    // in, landed  from             to               scale   zooms to on 137          clip from 138
    {76,  99,  {150.3, 501.7},   {161.5, 213.25}, 1,      {161.95, 225.75}, 1.2782, {161.95, 226.45}},
    {76,  99,  {170.5, -29.7},   {162.35, 149.5}, 1,      {161.95, 170.3},  1.2782, {161.95, 170.65}},
    {114, 137, {-33.6, 175.45},  {72.3, 201.7},   1.2738, {},               0,      {76.9, 202.85}},
    {114, 137, {397.25, 176.15}, {250.3, 199.4},  1.2738, {},               0,      {243.9, 200.4}},
}};
// clang-format on

std::vector<Key> arrowKeys(const ArrowPath& p) {
    std::vector<Key> keys{{p.first, p.from.x, p.from.y, 1}, {p.landed, p.to.x, p.to.y, p.toScale}};
    if (p.zoomScale > 0) {
        keys.push_back({kZoomFirst, p.to.x, p.to.y, p.toScale});
        keys.push_back({kArrowClipsFirst - 1, p.zoomTo.x, p.zoomTo.y, p.zoomScale});
    }
    return keys;
}

// The clips' frames on which each arrow is lit, by arrow; the light goes top, left, bottom, right.
struct LitSpan {
    int first, last;
};
constexpr std::array<LitSpan, 4> kLitSpans{{{50, 74}, {1, 24}, {25, 49}, {75, 99}}};
constexpr int kCircuitFrames = 100;
constexpr double kClipScale = 9.0 / 7.0;

rt::ShapeRecord triangle(const ArrowShape& s, rt::Point offset, rt::RGBA color) {
    rt::Path p;
    p.moveTo(s.face[0].x + offset.x, s.face[0].y + offset.y);
    p.lineTo(s.face[1].x + offset.x, s.face[1].y + offset.y);
    p.lineTo(s.face[2].x + offset.x, s.face[2].y + offset.y);
    p.close();
    return {p, rt::Fill::solid(color), std::nullopt, false};
}

// A clip holding the olive arrow all through, with the lit face laid over it while the arrow is lit; the
// right arrow flashes pure green on the circuit's last frame.
rt::SpriteDef arrowClip(int arrow) {
    rt::SpriteDef clip;
    TimelineWriter tl(clip);
    tl.setFrameCount(kCircuitFrames);
    tl.place(1, 1, CharacterId(kArrowStill + arrow));
    const LitSpan lit = kLitSpans[arrow];
    tl.place(lit.first, 2, CharacterId(kArrowLit + arrow));
    if (lit.last < kCircuitFrames) tl.remove(lit.last + 1, 2);
    if (arrow == Right) tl.place(kCircuitFrames, 2, kArrowFlash);
    return clip;
}

}  // namespace

void addArrows(rt::Movie& m) {
    for (int a = 0; a < 4; ++a) {
        const ArrowShape& s = kShapes[a];
        define(m, CharacterId(kArrowStill + a),
               rt::ShapeDef{{triangle(s, s.shadeOffset, kShade), triangle(s, {}, kOlive)}, {}, {}});
        define(m, CharacterId(kArrowLit + a), rt::ShapeDef{{triangle(s, {}, kLit)}, {}, {}});
        define(m, CharacterId(kArrowClip + a), arrowClip(a));
    }
    define(m, kArrowFlash, rt::ShapeDef{{triangle(kShapes[Right], {}, kFlash)}, {}, {}});

    TimelineWriter tl(m.mainTimeline);
    for (int a = 0; a < 4; ++a) {
        const auto keys = arrowKeys(kPaths[a]);
        tl.place(keys.front().frame, kStillArrowDepths[a], CharacterId(kArrowStill + a),
                 keyMatrix(keys.front()));
        writeTween(tl, kStillArrowDepths[a], keys);
    }
    for (int a = 0; a < 4; ++a) tl.remove(kArrowClipsFirst, kStillArrowDepths[a]);
    for (int a = 0; a < 4; ++a) {
        const rt::Point at = kPaths[a].clip;
        tl.place(kArrowClipsFirst, kArrowClipDepths[a], CharacterId(kArrowClip + a),
                 keyMatrix({kArrowClipsFirst, at.x, at.y, kClipScale}));
    }
}

}  // namespace movie::startup
