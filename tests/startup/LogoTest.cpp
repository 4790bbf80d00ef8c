// The maker's logo as data: the wordmark pieces and arrows fly in from off the stage, settle into one
// row, zoom together, and the arrow clips light one arrow at a time.
#include <cmath>

#include "StartupData.h"

using namespace startup_test;
namespace su = movie::startup;

namespace {

rt::Rect stageArea(const DepthState& l) {
    const auto* shape = builtMovie().find<rt::ShapeDef>(l.character);
    if (!shape) throw std::runtime_error("not a shape: " + std::to_string(l.character));
    return l.matrix.toAffine().apply(shape->bounds());
}

TEST(StartupLogo, PiecesAndArrowsEnterFromOffTheStage) {
    const rt::Rect stage{0, 0, 320, 480};
    std::vector<uint16_t> depths(su::kStillArrowDepths.begin(), su::kStillArrowDepths.end());
    for (int p = 0; p < su::kPieceCount; ++p) depths.push_back(su::pieceDepth(p));
    for (uint16_t depth : depths) {
        int first = 0;
        for (int f = 2; f <= 137 && !first; ++f)
            if (depthsAt(mainTimeline(), f).count(depth)) first = f;
        ASSERT_NE(first, 0) << "depth " << depth;
        const DepthState entering = depthsAt(mainTimeline(), first).at(depth);
        EXPECT_FALSE(stageArea(entering).intersects(stage)) << "depth " << depth << " on frame " << first;
        EXPECT_TRUE(stage.contains({rt::fromTwips(depthsAt(mainTimeline(), 137).at(depth).matrix.tx),
                                    rt::fromTwips(depthsAt(mainTimeline(), 137).at(depth).matrix.ty)}))
            << "depth " << depth << " stands on the stage before the zoom ends";
    }
}

// The middle six pieces rest in the row on frame 24 while the outer four are yet to come; on frame 63
// all ten rest there in order, their origins x 110 to 211 and y 179.5 to 183.3, and from frame 139 the
// zoomed row stands at 9/7, spread about its middle and about 20 px lower: x 96 to 225, y 199 to 204.
TEST(StartupLogo, WordmarkSettlesIntoOneRowAndZooms) {
    auto at24 = depthsAt(mainTimeline(), 24), at38 = depthsAt(mainTimeline(), 38);
    for (int p = 0; p < su::kPieceCount; ++p) {
        const bool middle = p >= 2 && p <= 7;
        EXPECT_EQ(at24.count(su::pieceDepth(p)), middle ? 1u : 0u) << "piece " << p;
        EXPECT_EQ(at38.count(su::pieceDepth(p)), middle ? 1u : 0u) << "piece " << p;
    }
    struct Row {
        int frame;
        double scale;
        rt::Rect origins;
    };
    const Row rows[] = {{63, 1, {110, 179.5, 211, 183.3}},
                        {100, 1, {110, 179.5, 211, 183.3}},
                        {139, 9.0 / 7, {96, 199, 225, 204}},
                        {269, 9.0 / 7, {96, 199, 225, 204}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << r.frame);
        auto layers = depthsAt(mainTimeline(), r.frame);
        double lastX = -1;
        rt::Rect row = rt::Rect::empty();
        for (int p = 0; p < su::kPieceCount; ++p) {
            const rt::Matrix& m = layers.at(su::pieceDepth(p)).matrix;
            const double x = rt::fromTwips(m.tx), y = rt::fromTwips(m.ty);
            EXPECT_NEAR(m.a, r.scale, 1.0 / 65536) << "piece " << p;
            EXPECT_EQ(m.a, m.d);
            EXPECT_GT(x, lastX) << "piece " << p << " keeps its place in the row";
            row.include(rt::Point{x, y});
            lastX = x;
        }
        EXPECT_NEAR(row.xmin, r.origins.xmin, 0.5);
        EXPECT_NEAR(row.xmax, r.origins.xmax, 0.5);
        EXPECT_NEAR(row.ymin, r.origins.ymin, 0.5);
        EXPECT_NEAR(row.ymax, r.origins.ymax, 0.5);
    }
}

// Each piece, its face and the darker copy below it, is 3 to 14 px wide and 12.6 to 22 px tall.
TEST(StartupLogo, WordmarkPiecesKeepTheirSizes) {
    for (int p = 0; p < su::kPieceCount; ++p) {
        const auto* shape = builtMovie().find<rt::ShapeDef>(rt::CharacterId(su::kFirstPiece + p));
        ASSERT_TRUE(shape) << "piece " << p;
        const rt::Rect b = shape->bounds();
        EXPECT_TRUE(b.width() >= 3 - 1e-9 && b.width() <= 14 + 1e-9)
            << "piece " << p << " width " << b.width();
        EXPECT_TRUE(b.height() >= 12.6 - 1e-9 && b.height() <= 22 + 1e-9)
            << "piece " << p << " height " << b.height();
        const auto& face = shape->records.at(1).path.bounds();
        const auto& shade = shape->records.at(0).path.bounds();
        EXPECT_NEAR(shade.ymin - face.ymin, 1.6, 0.05) << "piece " << p << ": the darker copy lies below";
    }
}

// Each frame of the 100-frame circuit lights exactly one arrow: top, left, bottom, right in turn.
TEST(StartupLogo, ArrowClipsLightOneArrowAtATime) {
    const char* names[] = {"bottom", "top", "left", "right"};
    auto litArrow = [&](int frame) {
        int lit = -1, count = 0;
        for (int a = 0; a < 4; ++a)
            if (depthsAt(sprite(rt::CharacterId(su::kArrowClip + a)), frame).count(2)) {
                lit = a;
                ++count;
            }
        EXPECT_EQ(count, 1) << "clip frame " << frame;
        return lit;
    };
    const std::pair<int, int> firstLit[] = {{1, su::Top}, {25, su::Left}, {50, su::Bottom}, {75, su::Right}};
    for (auto [from, arrow] : firstLit) {
        for (int f = from; f < from + 24; ++f) EXPECT_EQ(litArrow(f), arrow) << names[arrow] << " on " << f;
    }
    EXPECT_EQ(litArrow(100), su::Right);
    auto last = depthsAt(sprite(su::kArrowClip + su::Right), 100).at(2);
    EXPECT_EQ(builtMovie().find<rt::ShapeDef>(last.character)->records.at(0).fill.color, rt::rgb(0x00ff00));
    for (int a = 0; a < 4; ++a) EXPECT_EQ(sprite(rt::CharacterId(su::kArrowClip + a)).frameCount(), 100);
}

TEST(StartupLogo, ArrowClipsReplaceTheStillArrowsOnFrame138) {
    auto before = depthsAt(mainTimeline(), 137), after = depthsAt(mainTimeline(), 138);
    for (int a = 0; a < 4; ++a) {
        EXPECT_EQ(before.at(su::kStillArrowDepths[a]).character, su::kArrowStill + a);
        const DepthState& clip = after.at(su::kArrowClipDepths[a]);
        EXPECT_EQ(clip.character, su::kArrowClip + a);
        EXPECT_EQ(clip.placedOn, 138);
        EXPECT_NEAR(clip.matrix.a, 9.0 / 7, 1.0 / 65536);
    }
    for (uint16_t d : {2, 5, 8}) EXPECT_FALSE(after.count(d)) << "still arrow at depth " << d;
}

}  // namespace
