// The subjects' children: the picture each one carries, its size on the stage, and the small animations
// (the rider's rocking, the car's bounce, the aircraft's propeller, rotor blade and flame).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "SubjectsMovie.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "runtime/TimelineState.h"
#include "tests/common/RectChecks.h"

namespace {
using namespace movie::ids;
using rt::depthsAt;

using subjects_test::sprite;
using subjects_test::subjectsMovie;
using testkit::expectRectNear;

// The drawing inside a one-frame picture clip, where the picture clip stands at depth 1.
const rt::ShapeDef& drawingOf(rt::CharacterId pictureClip) {
    auto inner = depthsAt(sprite(pictureClip), 1);
    EXPECT_EQ(sprite(pictureClip).frameCount(), 1);
    EXPECT_TRUE(inner.at(1).matrix == rt::Matrix{});
    const auto* shape = subjectsMovie().find<rt::ShapeDef>(inner.at(1).character);
    if (!shape) throw std::runtime_error("picture clip without a drawing");
    return *shape;
}

// The picture's box in the coordinates of `movimiento`, on the child's frame 1: what the player sees,
// since `movimiento` itself is never scaled.
TEST(SubjectChild, PictureHasItsSizeOnTheStage) {
    struct Case {
        const char* name;
        rt::CharacterId child;
        int frames;
        const char* asset;
        rt::Rect onStage;
    };
    const Case cases[] = {
        {"rider", kRiderChild, 15, "drawings/rider.svg", {-18, -10, 18, 10}},
        {"coche1, high phase", kCoche1Child, 6, "drawings/coche1.svg", {-20.9, -13.35, 21.1, 6.65}},
        {"coche2", kCoche2Child, 1, "drawings/coche2.svg", {-25, -10, 25, 10}},
        {"coche3", kCoche3Child, 1, "drawings/coche3.svg", {-20, -12.5, 20, 12.5}},
        {"avion1", kAvion1Child, 4, "drawings/avion1.svg", {-25, -20, 25, 20}},
        {"avion2", kAvion2Child, 4, "drawings/avion2.svg", {-24, -14, 24, 14}},
        {"avion3", kAvion3Child, 4, "drawings/avion3.svg", {-25, -12.5, 25, 12.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sprite(c.child).frameCount(), c.frames);
        auto shown = depthsAt(sprite(c.child), 1);
        ASSERT_TRUE(shown.count(1));
        const rt::ShapeDef& drawing = drawingOf(shown[1].character);
        EXPECT_EQ(drawing.svgAsset, c.asset);
        expectRectNear(shown[1].matrix.toAffine().apply(drawing.svgBox), c.onStage, 0.03);
    }
}

// The rider rocks about the drawing's centre: front wheel (the left end) up on frames 3-4, down on
// 7-8, level otherwise, always keeping its 36 x 20 px.
TEST(SubjectChild, RiderRocksOnItsOwnLoop) {
    for (int f = 1; f <= 15; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        auto shown = depthsAt(sprite(kRiderChild), f);
        ASSERT_EQ(shown.size(), 1u);
        rt::Affine m = shown[1].matrix.toAffine();
        double tilt = std::atan2(m.b, m.a) * 180 / M_PI;
        double expected = (f == 3 || f == 4) ? 15 : (f == 7 || f == 8) ? -15 : 0;
        EXPECT_NEAR(tilt, expected, 0.01);
        EXPECT_NEAR(std::hypot(m.a, m.b), 0.9, 1e-4);
        EXPECT_NEAR(std::hypot(m.c, m.d), 0.5556, 1e-4);
        EXPECT_EQ(m.tx, 0);
        EXPECT_EQ(m.ty, 0);
        double frontWheelY = m.apply(rt::Point{-20, 0}).y;
        if (expected > 0) {
            EXPECT_LT(frontWheelY, -1);
        } else if (expected < 0) {
            EXPECT_GT(frontWheelY, 1);
        }
    }
}

TEST(SubjectChild, OffRoadCarBouncesThreeFramesUpThreeDown) {
    for (int f = 1; f <= 6; ++f) {
        auto shown = depthsAt(sprite(kCoche1Child), f);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[1].matrix.tx, 2) << "frame " << f;
        EXPECT_EQ(shown[1].matrix.ty, f <= 3 ? -67 : -7) << "frame " << f;
        EXPECT_EQ(shown[1].matrix.a, depthsAt(sprite(kCoche1Child), 1)[1].matrix.a);
    }
}

// Each aircraft's moving part, frame by frame: where it lies in `movimiento` (nullopt: not there), above
// the picture, which stays put on all four frames.
TEST(SubjectChild, AircraftMovingPartsChangeOnFrameThree) {
    struct Case {
        const char* name;
        rt::CharacterId child;
        uint16_t depth;
        std::optional<rt::Rect> early, late;  // frames 1-2, frames 3-4
        rt::RGBA colour;
    };
    const Case cases[] = {
        {"propeller", kAvion1Child, 42, rt::Rect{-24.2, 6.5, -24.2, 13.85},
         rt::Rect{-24.55, -8.25, -24.55, 2.75}, rt::rgb(0x454545)},
        {"rotor blade", kAvion2Child, 41, std::nullopt, rt::Rect{-10.11, -17.93, 11.54, -5.43},
         rt::rgb(0x454545)},
        {"flame", kAvion3Child, 43, rt::Rect{17.95, -0.85, 25.15, 4.70}, rt::Rect{17.35, -0.90, 27.75, 5.10},
         rt::rgb(0xe0b61b)},
    };
    for (const Case& c : cases) {
        for (int f = 1; f <= 4; ++f) {
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(f));
            auto shown = depthsAt(sprite(c.child), f);
            EXPECT_TRUE(shown.at(1).matrix == depthsAt(sprite(c.child), 1).at(1).matrix);
            const std::optional<rt::Rect>& want = f <= 2 ? c.early : c.late;
            EXPECT_EQ(shown.size(), want ? 2u : 1u);
            if (!want || !shown.count(c.depth)) continue;
            const auto* part = subjectsMovie().find<rt::ShapeDef>(shown[c.depth].character);
            ASSERT_NE(part, nullptr);
            ASSERT_EQ(part->records.size(), 1u);
            const rt::ShapeRecord& r = part->records[0];
            expectRectNear(shown[c.depth].matrix.toAffine().apply(r.path.bounds()), *want, 0.01);
            bool isLine = r.stroke.has_value();
            EXPECT_EQ(isLine ? r.stroke->color : r.fill.color, c.colour);
            if (isLine) {
                EXPECT_EQ(r.stroke->width, 1);
            }
        }
    }
}

}  // namespace
