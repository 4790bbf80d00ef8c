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
    {{{{-16.375, -8.275}, {16.375, -8.275}, {0, 8.275}}}, {1.5, 0}},   // bottom, pointing down
    {{{{0, -8.3}, {16.35, 8.3}, {-16.35, 8.3}}}, {1.5, 0}},            // top, pointing up
    {{{{-8.1, 0}, {8.1, -16.45}, {8.1, 16.45}}}, {1.5, 0}},            // left, pointing left
    {{{{8.25, 0}, {-8.25, 16.45}, {-8.25, -16.45}}}, {0, 1.45}},       // right, pointing right
}};

// Flight, zoom and the clip's place of each arrow. The bottom and top arrows fly in on frames 76 to 99
// and zoom with the wordmark from frame 100; the side arrows fly in on frames 114 to 137, growing as they
// come. On frame 138 each still arrow gives way to its clip at the logo's final scale.
struct ArrowPath {
    std::vector<Key> keys;
    double clipX, clipY;
};

const std::array<ArrowPath, 4> kPaths{{
    {{{76, 150.3, 501.7, 1}, {99, 161.5, 213.25, 1}, {100, 161.5, 213.25, 1}, {137, 161.95, 225.75, 1.2782}},
     161.95, 226.45},
    {{{76, 170.5, -29.7, 1}, {99, 162.35, 149.5, 1}, {100, 162.35, 149.5, 1}, {137, 161.95, 170.3, 1.2782}},
     161.95, 170.65},
    {{{114, -33.6, 175.45, 1}, {137, 72.3, 201.7, 1.2738}}, 76.9, 202.85},
    {{{114, 397.25, 176.15, 1}, {137, 250.3, 199.4, 1.2738}}, 243.9, 200.4},
}};

// The clips' frames on which each arrow is lit: top, left, bottom, right in turn.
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
        m.characters[CharacterId(kArrowStill + a)] =
            rt::ShapeDef{{triangle(s, s.shadeOffset, kShade), triangle(s, {}, kOlive)}, {}, {}};
        m.characters[CharacterId(kArrowLit + a)] = rt::ShapeDef{{triangle(s, {}, kLit)}, {}, {}};
        m.characters[CharacterId(kArrowClip + a)] = arrowClip(a);
    }
    m.characters[kArrowFlash] = rt::ShapeDef{{triangle(kShapes[Right], {}, kFlash)}, {}, {}};

    TimelineWriter tl(m.mainTimeline);
    for (int a = 0; a < 4; ++a) {
        const ArrowPath& p = kPaths[a];
        tl.place(p.keys.front().frame, kStillArrowDepths[a], CharacterId(kArrowStill + a), keyMatrix(p.keys.front()));
        writeTween(tl, kStillArrowDepths[a], p.keys);
    }
    for (int a = 0; a < 4; ++a) tl.remove(kArrowClipsFirst, kStillArrowDepths[a]);
    for (int a = 0; a < 4; ++a) {
        const ArrowPath& p = kPaths[a];
        tl.place(kArrowClipsFirst, kArrowClipDepths[a], CharacterId(kArrowClip + a),
                 keyMatrix({kArrowClipsFirst, p.clipX, p.clipY, kClipScale}));
    }
}

}  // namespace movie::startup
