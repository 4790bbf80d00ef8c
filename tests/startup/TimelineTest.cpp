// Main frames 1 to 300 as data: when each layer appears, how the fades run, what the title frame holds.
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "StartupData.h"
#include "movie/Ids.h"

using namespace startup_test;
namespace su = movie::startup;

namespace {

// Checks the cross-fade over frames 270 to 300. The picture at depth 53 fades in while every depth
// in kSplashDepths fades out, and both are read as alpha multipliers where 256 is full.
TEST(StartupTimeline, CrossFadeAlphaMultipliers) {
    struct Case {
        int frame;
        std::optional<int> shop;  // the camera-shop picture at depth 53
        int splash;               // every splash layer
    };
    // Frame 269 has no picture yet, frame 285 is about halfway (132 against 128), and by frame 300
    // the picture is full and the splash fully transparent.
    const Case cases[] = {{269, std::nullopt, 256}, {270, 8, 256}, {271, 17, 247},
                          {285, 132, 128},          {299, 248, 9}, {300, 256, 0}};
    for (const Case& c : cases) {
        auto layers = depthsAt(mainTimeline(), c.frame);
        if (c.shop) {
            ASSERT_TRUE(layers.count(53)) << "frame " << c.frame;
            EXPECT_EQ(layers[53].colorTransform.am, *c.shop) << "frame " << c.frame;
            EXPECT_EQ(layers[53].colorTransform.rm, 256) << "only the alpha changes";
        } else {
            EXPECT_FALSE(layers.count(53)) << "frame " << c.frame;
        }
        for (uint16_t d : kSplashDepths) {
            ASSERT_TRUE(layers.count(d)) << "depth " << d << " on frame " << c.frame;
            EXPECT_EQ(layers[d].colorTransform.am, c.splash) << "depth " << d << " on frame " << c.frame;
        }
    }
}

TEST(StartupTimeline, TaglineFadesInOverItsFirst74Frames) {
    const rt::SpriteDef& clip = sprite(movie::ids::kTagline);
    ASSERT_EQ(clip.frameCount(), 125);
    // Frame 1 starts at 0 and frame 75 reaches the full 256; frame 38, midway between 1 and 75,
    // sits at 128.
    const std::pair<int, int> alphaOnFrame[] = {{1, 0}, {2, 3}, {38, 128}, {74, 253}, {75, 256}, {124, 256}};
    for (auto [frame, alpha] : alphaOnFrame) {
        auto layers = depthsAt(clip, frame);
        ASSERT_TRUE(layers.count(1)) << "frame " << frame;
        EXPECT_EQ(layers[1].colorTransform.am, alpha) << "frame " << frame;
    }
}

TEST(StartupTimeline, GlintShowsTheGreyCopyOnlyThroughItsMovingBar) {
    const rt::SpriteDef& clip = sprite(movie::ids::kTagline);
    // Up to frame 99 only the tagline at depth 1 is placed; the bar and the grey copy arrive
    // together on frame 100.
    EXPECT_EQ(depthsOf(depthsAt(clip, 99)), (std::set<uint16_t>{1}));
    auto first = depthsAt(clip, 100), last = depthsAt(clip, 125);
    ASSERT_TRUE(first.count(2) && first.count(3));
    EXPECT_EQ(first[2].clipDepth, 3) << "the bar masks the grey copy above it";
    EXPECT_NE(builtMovie().find<rt::MorphShapeDef>(first[2].character), nullptr);
    const auto* grey = builtMovie().find<rt::TextDef>(first[3].character);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->runs.at(0).color, rt::rgb(0xcccccc));
    EXPECT_EQ(first[3].matrix, first.at(1).matrix) << "the copy lies exactly over the tagline";
    // The bar sweeps 191 px, from x -96.75 on frame 100 to 94.25 on frame 125, while its morph
    // ratio runs the whole 0 to 65535.
    EXPECT_EQ(first[2].matrix.tx, rt::toTwips(-96.75));
    EXPECT_EQ(last[2].matrix.tx, rt::toTwips(94.25));
    EXPECT_EQ(first[2].ratio, 0);
    EXPECT_EQ(last[2].ratio, 65535);
}

TEST(StartupTimeline, JinglesStartOnFrames6And77Only) {
    std::vector<std::tuple<int, rt::CharacterId, int>> starts;
    // Scans each frame's tags rather than the depth states, because a start-sound tag places
    // nothing; frame f's tags are at index f - 1.
    for (int f = 1; f <= 300; ++f)
        for (const rt::FrameTag& tag : mainTimeline().frames.at(f - 1).tags)
            if (auto* s = std::get_if<rt::StartSoundTag>(&tag)) starts.emplace_back(f, s->sound, s->loops);
    const std::vector<std::tuple<int, rt::CharacterId, int>> expected{{6, movie::ids::kJingle1, 1},
                                                                      {77, movie::ids::kJingle2, 1}};
    // Comparing the whole vector also fails on any extra start or on a loop count other than 1.
    EXPECT_EQ(starts, expected);
}

TEST(StartupTimeline, TitleFrameHoldsExactlyTheLayersTheGameScreenRemoves) {
    // The 16 splash depths plus 53, 54, 55 and 58.
    const std::set<uint16_t> expected{1,  3,  11, 14, 17, 20, 23, 26, 29, 32,
                                      35, 38, 41, 44, 47, 50, 53, 54, 55, 58};
    EXPECT_EQ(depthsOf(depthsAt(mainTimeline(), 300)), expected);

    std::set<uint16_t> removed;
    // The zero-based index 300 is frame 301; its RemoveTags must name exactly the depths shown on
    // frame 300.
    for (const rt::FrameTag& tag : mainTimeline().frames.at(300).tags)
        if (auto* rm = std::get_if<rt::RemoveTag>(&tag)) removed.insert(rm->depth);
    EXPECT_EQ(removed, expected) << "frame 301 must clear every layer of the title screen";
}

TEST(StartupTimeline, StartButtonIsTheOnlyButtonAndAppearsOnFrame300) {
    // Any button found on frames 1 to 300 outside depth 55 on frame 300 fails here.
    for (int f = 1; f <= 300; ++f)
        for (auto& [depth, layer] : depthsAt(mainTimeline(), f))
            if (builtMovie().find<rt::ButtonDef>(layer.character)) {
                EXPECT_TRUE(f == 300 && depth == 55) << "a button on frame " << f << " at depth " << depth;
            }

    auto layers = depthsAt(mainTimeline(), 300);
    const DepthState& button = layers.at(55);
    EXPECT_EQ(button.name, "empezarjuego");
    EXPECT_EQ(button.placedOn, 300);
    EXPECT_EQ(button.matrix, rt::Matrix::at(160, 347.15));
    const auto* def = builtMovie().find<rt::ButtonDef>(button.character);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->pressSound, 0);
    // Counts, through each record's state bit mask, the records drawn in each of the four states.
    for (uint8_t state : {rt::Up, rt::Over, rt::Down, rt::Hit}) {
        int records = 0;
        for (auto& r : def->records) records += (r.states & state) ? 1 : 0;
        EXPECT_EQ(records, 2) << "a face and the label in state " << int(state);
    }
}

TEST(StartupTimeline, GearTurnsOnFrame1AndIsGoneOnFrame2) {
    auto first = depthsAt(mainTimeline(), 1);
    ASSERT_EQ(depthsOf(first), (std::set<uint16_t>{1}));
    EXPECT_EQ(first[1].matrix, rt::Matrix::at(282.95, 440.95));
    EXPECT_EQ(depthsAt(mainTimeline(), 2).at(1).character, su::kBackdropShape);

    const rt::SpriteDef& gear = sprite(first[1].character);
    ASSERT_EQ(gear.frameCount(), 25);
    // Frame 7 is 90 degrees on from frame 1, so a is cos 90 = 0 and b is sin 90 = 1.
    const rt::Matrix quarter = depthsAt(gear, 7).at(1).matrix;  // 6 x 15 degrees
    EXPECT_NEAR(quarter.a, 0, 1e-4);
    EXPECT_NEAR(quarter.b, 1, 1e-4) << "clockwise on the screen";
    // Frame 25 is 24 steps of 15 degrees, a full 360, so the rotation is back to the identity.
    const rt::Matrix whole = depthsAt(gear, 25).at(1).matrix;
    EXPECT_NEAR(whole.a, 1, 1e-4);
    EXPECT_NEAR(whole.b, 0, 1e-4);
}

}  // namespace
