// The cars' children: each holds its picture clip, squeezed to the car's size on the stage. The
// off-road car bounces on its own six-frame loop, three frames 3 px up and three down; the two small
// cars are rigid.
#include "movie/Ids.h"
#include "movie/SubjectParts.h"

namespace movie::subjects {
using namespace ids;

void addCars(rt::Movie& m) {
    addPicture(m, kCoche1Picture, kCoche1Drawing, "drawings/coche1.svg", {-41, -18, 41, 18});
    addPicture(m, kCoche2Picture, kCoche2Drawing, "drawings/coche2.svg", {-38.5, -16.95, 38.5, 16.95});
    addPicture(m, kCoche3Picture, kCoche3Drawing, "drawings/coche3.svg", {-38, -16.5, 38, 16.5});

    rt::SpriteDef coche1;
    TimelineWriter w(coche1);
    w.place(1, 1, kCoche1Picture, placement(0.10, -3.35, 0.5122, 0.5556));
    w.move(4, 1, placement(0.10, -0.35, 0.5122, 0.5556));
    w.setFrameCount(6);
    define(m, kCoche1Child, std::move(coche1));

    rt::SpriteDef coche2;
    TimelineWriter(coche2).place(1, 1, kCoche2Picture, placement(0, 0, 0.6494, 0.5900));
    define(m, kCoche2Child, std::move(coche2));

    rt::SpriteDef coche3;
    TimelineWriter(coche3).place(1, 1, kCoche3Picture, placement(0, 0, 0.5263, 0.7576));
    define(m, kCoche3Child, std::move(coche3));
}

}  // namespace movie::subjects
