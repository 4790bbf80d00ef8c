// The seven subject clips: each carries its child `movimiento` from x 0 leftwards across the screen,
// one x per frame. The judged position of a photograph is that x, so every frame's value is data here,
// exact to the twip.
#include <algorithm>
#include <vector>

#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/SubjectParts.h"
#include "movie/TimelineWriter.h"
#include "movie/Tweens.h"

namespace movie {
namespace {
using namespace ids;

// A frame that holds its own value instead of the tweened one.
struct HeldFrame {
    int frame;
    double x;
};

struct Crossing {
    CharacterId subject, child;
    std::vector<std::pair<int, double>> keys;  // key frames {frame, x}
    std::vector<HeldFrame> held;
};

// The tweened crossings. The held frames sit one twip off the tween's value; the shot evaluation compares
// positions exactly, so they are kept as they are.
const std::vector<Crossing>& tweenedCrossings() {
    static const std::vector<Crossing> table = {
        {kCoche1, kCoche1Child, {{1, 0}, {100, -387.55}}, {{37, -140.90}}},
        {kCoche2, kCoche2Child, {{1, 0}, {55, -381.55}}, {{9, -56.50}}},
        {kCoche3,
         kCoche3Child,
         {{1, 0}, {19, -83.10}, {28, -142.00}, {37, -243.65}, {46, -263.95}, {55, -323.00}, {60, -396.55}},
         {}},
        {kAvion1, kAvion1Child, {{1, 0}, {44, -399.55}}, {{41, -371.70}}},
        // The helicopter hovers between frames 20 and 40, drifting back to the right.
        {kAvion2, kAvion2Child, {{1, 0}, {20, -125.20}, {40, -116.05}, {85, -394.55}}, {}},
        {kAvion3, kAvion3Child, {{1, 0}, {15, -393.55}}, {}},
    };
    return table;
}

std::vector<int32_t> tweenedPath(const Crossing& c) {
    std::vector<int32_t> x = tweenTwips(c.keys);
    for (const HeldFrame& h : c.held) x.at(h.frame - 1) = roundTwips(h.x);
    return x;
}

// The rider does not follow a straight tween: it falls 4.80 px a frame, and 4.85 px on entering the
// frames below, which spreads the last 0.35 px of its 379.55 px crossing over seven frames.
std::vector<int32_t> riderPath() {
    constexpr int kLongSteps[] = {8, 18, 29, 41, 53, 64, 74};
    std::vector<int32_t> x{0};
    for (int f = 2; f <= 80; ++f) {
        bool longStep = std::find(std::begin(kLongSteps), std::end(kLongSteps), f) != std::end(kLongSteps);
        x.push_back(x.back() - (longStep ? 97 : 96));
    }
    return x;
}

// Frame 1 places the child, named so the subject's class can reach it; every later frame moves that same
// child to a new x and leaves its y and scale alone, so it stays one instance through every goto.
rt::SpriteDef crossingTimeline(CharacterId child, const std::vector<int32_t>& xTwips) {
    rt::SpriteDef sprite;
    TimelineWriter w(sprite);
    w.place(1, 1, child, rt::Matrix{}, "movimiento");
    for (size_t i = 1; i < xTwips.size(); ++i) w.move(int(i) + 1, 1, rt::Matrix{1, 0, 0, 1, xTwips[i], 0});
    return sprite;
}

}  // namespace

void addSubjects(rt::Movie& m) {
    subjects::addRider(m);
    subjects::addCars(m);
    subjects::addAircraft(m);
    define(m, kAnimal, crossingTimeline(kRiderChild, riderPath()));
    for (const Crossing& c : tweenedCrossings())
        define(m, c.subject, crossingTimeline(c.child, tweenedPath(c)));
}

}  // namespace movie
