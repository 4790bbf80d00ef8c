// The aircraft's children: the picture on all four frames and one small moving part above it that
// changes on frame 3 and is back on frame 1 when the clip loops, so each pose shows for two frames.
#include "movie/Ids.h"
#include "movie/SubjectParts.h"

namespace movie::subjects {
using namespace ids;

namespace {
constexpr rt::RGBA kBladeGrey = rt::rgb(0x454545);
constexpr rt::RGBA kFlameGold = rt::rgb(0xe0b61b);

rt::ShapeDef line(double x0, double y0, double x1, double y1) {
    rt::ShapeRecord r;
    r.path.moveTo(x0, y0).lineTo(x1, y1);
    r.stroke = rt::Stroke{1, kBladeGrey};
    return {{r}, {}, {}};
}

// An exhaust flame filling the box: flat where it leaves the nozzle on the left, pointed at the right.
// The control points stay inside the box so the flame's bounds are the box.
rt::ShapeDef flame(double x0, double y0, double x1, double y1) {
    double knee = x0 + 0.6 * (x1 - x0), mid = (y0 + y1) / 2;
    rt::ShapeRecord r;
    r.path.moveTo(x0, y0).quadTo(knee, y0, x1, mid).quadTo(knee, y1, x0, y1).close();
    r.fill = rt::Fill::solid(kFlameGold);
    return {{r}, {}, {}};
}

// Four frames: the picture throughout, the first pose of the moving part on frame 1 (none when
// `firstPose` is 0) and the second from frame 3.
rt::SpriteDef fourFrames(CharacterId picture, rt::Matrix pictureAt, uint16_t partDepth, CharacterId firstPose,
                         CharacterId secondPose, rt::Matrix partAt = {}) {
    rt::SpriteDef clip;
    TimelineWriter w(clip);
    w.place(1, 1, picture, pictureAt);
    if (firstPose) {
        w.place(1, partDepth, firstPose, partAt);
        w.remove(3, partDepth);
    }
    w.place(3, partDepth, secondPose, partAt);
    w.setFrameCount(4);
    return clip;
}
}  // namespace

void addAircraft(rt::Movie& m) {
    // The propeller aeroplane: its blade below the nose's middle, then above it.
    addPicture(m, kAvion1Picture, kAvion1Drawing, "drawings/avion1.svg", {-56, -16.5, 56.05, 16.5});
    define(m, kPropellerLow, line(-24.2, 6.5, -24.2, 13.85));
    define(m, kPropellerHigh, line(-24.55, -8.25, -24.55, 2.75));
    define(
        m, kAvion1Child,
        fourFrames(kAvion1Picture, placement(0, 0, 0.446228, 1.212128), 42, kPropellerLow, kPropellerHigh));

    // The helicopter: a second rotor blade, the level segment turned 30 degrees so its right end rises,
    // shows on frames 3 and 4 only.
    addPicture(m, kAvion2Picture, kAvion2Drawing, "drawings/avion2.svg", {-45, -14, 45, 14});
    define(m, kRotorBlade, line(-7, -8, 18, -8));
    define(m, kAvion2Child,
           fourFrames(kAvion2Picture, placement(0, 0, 0.533340, 1), 41, 0, kRotorBlade,
                      placement(-0.05, -2, 1, 1, -30)));

    // The jet: a small exhaust flame over the tail, then a larger one.
    addPicture(m, kAvion3Picture, kAvion3Drawing, "drawings/avion3.svg", {-100, -42.5, 100.05, 42.5});
    define(m, kFlameSmall, flame(17.95, -0.85, 25.15, 4.70));
    define(m, kFlameLarge, flame(17.35, -0.90, 27.75, 5.10));
    define(m, kAvion3Child,
           fourFrames(kAvion3Picture, placement(0, 0, 0.249939, 0.294113), 43, kFlameSmall, kFlameLarge));
}

}  // namespace movie::subjects
