// The three scenes: bands of the one desert picture, each band mapping its own picture rows, meeting
// without a seam, drawn unsmoothed; and the veil over the level-1 scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SubjectsMovie.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "runtime/TimelineState.h"

namespace {
using namespace movie::ids;
using rt::depthsAt;

using subjects_test::scenesMovie;

// Follows a chain of one-frame clips, each holding one thing at depth 1, down to the shape, adding up
// the offsets on the way.
const rt::ShapeDef* pictureShape(rt::CharacterId scene, rt::Affine& toScene) {
    toScene = {};
    rt::CharacterId id = scene;
    while (const auto* s = scenesMovie().find<rt::SpriteDef>(id)) {
        EXPECT_EQ(s->frameCount(), 1);
        auto shown = depthsAt(*s, 1);
        id = shown.at(1).character;
        toScene = toScene * shown.at(1).matrix.toAffine();
    }
    return scenesMovie().find<rt::ShapeDef>(id);
}

struct BandRows {
    double top, bottom;        // in the shape's coordinates
    double firstRow, lastRow;  // picture rows shown, to about a tenth of a row
};

struct SceneCase {
    const char* name;
    rt::CharacterId scene;
    double offsetY;  // of the shape in the scene
    std::vector<BandRows> bands;
};

TEST(Scene, BandsShowTheirPictureRowsSeamlessly) {
    const SceneCase cases[] = {
        {"sabana",
         kSabana,
         0,
         {{-303, -185.2, 0, 302.2}, {-185.2, -39.1, 302.2, 719.5}, {-39.1, 303, 719.5, 1371}}},
        {"carretera",
         kCarretera,
         0,
         {{-255.95, -139.20, 0, 288}, {-139.20, 10.70, 288, 716}, {10.70, 286.00, 716, 1371}}},
        {"cielo",
         kCielo,
         100,
         {{-337, -212.55, 0, 145.9}, {-212.55, -171.55, 145.9, 195.5}, {-171.55, 240, 195.5, 1371}}},
    };
    const auto* desert = scenesMovie().find<rt::BitmapDef>(
        std::get<rt::ShapeDef>(scenesMovie().characters.at(kSabanaShape)).records.at(0).fill.bitmap);
    ASSERT_NE(desert, nullptr);
    EXPECT_EQ(desert->width, 916);
    EXPECT_EQ(desert->height, 1371);
    EXPECT_EQ(desert->asset, "pictures/desert.png");

    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Affine toScene;
        const rt::ShapeDef* shape = pictureShape(c.scene, toScene);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(toScene.tx, 0);
        EXPECT_EQ(toScene.ty, c.offsetY);
        ASSERT_EQ(shape->records.size(), c.bands.size());
        for (size_t i = 0; i < c.bands.size(); ++i) {
            SCOPED_TRACE("band " + std::to_string(i + 1));
            const rt::ShapeRecord& r = shape->records[i];
            const BandRows& want = c.bands[i];
            rt::Rect box = r.path.bounds();
            EXPECT_NEAR(box.xmin, -160, 1e-9);
            EXPECT_NEAR(box.xmax, 160, 1e-9);
            EXPECT_NEAR(box.ymin, want.top, 1e-9);
            // A band may reach under the next one, which is drawn over it; the last ends the scene.
            if (i + 1 < c.bands.size()) {
                EXPECT_GE(box.ymax, want.bottom);
                EXPECT_LT(box.ymax, c.bands[i + 1].bottom);
            } else {
                EXPECT_NEAR(box.ymax, want.bottom, 1e-9);
            }
            ASSERT_EQ(r.fill.kind, rt::Fill::Kind::Bitmap);
            EXPECT_EQ(r.fill.bitmap, shape->records[0].fill.bitmap);
            EXPECT_FALSE(r.fill.smooth);
            rt::Affine toPicture = r.fill.bitmapMatrix.inverted();
            EXPECT_NEAR(toPicture.apply(rt::Point{-160, 0}).x, 0, 1e-6);
            EXPECT_NEAR(r.fill.bitmapMatrix.apply(rt::Point{916, 0}).x, 160.35, 0.005);
            EXPECT_NEAR(toPicture.apply(rt::Point{0, want.top}).y, want.firstRow, 0.2);
            EXPECT_NEAR(toPicture.apply(rt::Point{0, want.bottom}).y, want.lastRow, 0.2);
            if (i + 1 < c.bands.size()) {
                // The next band starts on the picture row where this one ends.
                rt::Affine nextToPicture = shape->records[i + 1].fill.bitmapMatrix.inverted();
                EXPECT_NEAR(toPicture.apply(rt::Point{0, want.bottom}).y,
                            nextToPicture.apply(rt::Point{0, want.bottom}).y, 0.1);
            }
        }
    }
}

TEST(Scene, SabanaVeilDarkensTheWholeScene) {
    const auto& sabana = std::get<rt::SpriteDef>(scenesMovie().characters.at(kSabana));
    auto shown = depthsAt(sabana, 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.at(1).character, kSabanaPicture);
    ASSERT_EQ(shown.at(3).character, kVeil);
    EXPECT_EQ(shown.at(3).colorTransform, rt::ColorTransform::alpha(84));

    auto inVeil = depthsAt(std::get<rt::SpriteDef>(scenesMovie().characters.at(kVeil)), 1);
    ASSERT_EQ(inVeil.at(1).character, kVeilShape);
    const auto& rect = std::get<rt::ShapeDef>(scenesMovie().characters.at(kVeilShape));
    ASSERT_EQ(rect.records.size(), 1u);
    EXPECT_EQ(rect.records[0].fill.color, rt::rgb(0x000000));
    rt::Rect covered = shown.at(3).matrix.toAffine().apply(rect.bounds());
    EXPECT_NEAR(covered.xmin, -160, 0.01);
    EXPECT_NEAR(covered.xmax, 160, 0.01);
    EXPECT_NEAR(covered.ymin, -303, 0.01);
    EXPECT_NEAR(covered.ymax, 303, 0.01);
}

}  // namespace
