// The rider's child: the motorbike drawing, squeezed to 36 x 20 px, rocking on its own 15-frame loop
// (front wheel up, level, front wheel down, then a long level stretch).
#include "movie/Ids.h"
#include "movie/SubjectParts.h"

namespace movie::subjects {
using namespace ids;

namespace {
constexpr double kScaleX = 0.9, kScaleY = 0.5556;  // the 40 x 36 px drawing drawn 36 x 20 px

// Turned about the drawing's centre, which is the clip's origin; positive is clockwise on the screen.
rt::Matrix pose(double degrees) { return placement(0, 0, kScaleX, kScaleY, degrees); }
}  // namespace

void addRider(rt::Movie& m) {
    define(m, kRiderDrawing, svgDrawing("drawings/rider.svg", {-20, -18, 20, 18}));
    define(m, kRiderPicture, holder(kRiderDrawing));

    rt::SpriteDef child;
    TimelineWriter w(child);
    w.place(1, 1, kRiderPicture, pose(0));
    w.move(3, 1, pose(15));  // front wheel rises
    w.move(5, 1, pose(0));
    w.move(7, 1, pose(-15));  // front wheel dips
    w.move(9, 1, pose(0));
    w.setFrameCount(15);
    define(m, kRiderChild, std::move(child));
}

}  // namespace movie::subjects
