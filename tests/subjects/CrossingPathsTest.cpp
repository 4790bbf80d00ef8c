// The subjects' crossings as data: every subject timeline holds `movimiento` alone, placed once and then
// only moved along x, and its positions give the known values, hit frames and centre-zone frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "SubjectsMovie.h"
#include "movie/Content.h"
#include "movie/Ids.h"

namespace {
using namespace movie::ids;

using subjects_test::subjectsMovie;

int32_t tw(double px) { return int32_t(px * 20 + (px < 0 ? -0.5 : 0.5)); }

// The x of `movimiento` on every frame, in twips (index 0 is frame 1), checking on the way that the
// timeline does nothing but place the child once and move it along x.
std::vector<int32_t> walkCrossing(rt::CharacterId subject, rt::CharacterId child) {
    const auto* sprite = subjectsMovie().find<rt::SpriteDef>(subject);
    EXPECT_NE(sprite, nullptr);
    if (!sprite) return {};
    std::vector<int32_t> xs;
    for (size_t i = 0; i < sprite->frames.size(); ++i) {
        const rt::FrameDef& frame = sprite->frames[i];
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_TRUE(frame.label.empty());
        EXPECT_EQ(frame.tags.size(), 1u);
        const auto* tag = frame.tags.empty() ? nullptr : std::get_if<rt::PlaceTag>(&frame.tags[0]);
        EXPECT_NE(tag, nullptr);
        if (!tag || !tag->matrix) return xs;
        EXPECT_EQ(tag->depth, 1);
        EXPECT_EQ(tag->move, i > 0);
        EXPECT_EQ(tag->character, i == 0 ? child : 0);
        EXPECT_EQ(tag->name, i == 0 ? "movimiento" : "");
        EXPECT_FALSE(tag->colorTransform.has_value());
        const rt::Matrix& m = *tag->matrix;
        EXPECT_TRUE(m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.ty == 0) << "only x may change";
        xs.push_back(m.tx);
    }
    return xs;
}

struct Listed {
    int frame;
    double x;
};

struct SubjectCase {
    const char* name;
    rt::CharacterId subject, child;
    int frames;
    int hitFirst, hitLast;
    int centreFirst, centreLast;  // 0, 0: no frame in the centre zone
    std::vector<Listed> listed;   // frame 2, the telling rows and the last frame among them
};

// Names the subject in test output instead of dumping the case's bytes.
void PrintTo(const SubjectCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const std::vector<SubjectCase>& subjectCases() {
    static const std::vector<SubjectCase> cases = {
        {"animal", kAnimal, kRiderChild, 80, 33, 46, 38, 41,
         {{2, -4.80},    {24, -110.50},  {31, -144.15},  {32, -148.95},  {33, -153.75},  {34, -158.55},
          {35, -163.35}, {36, -168.15},  {37, -172.95},  {38, -177.75},  {39, -182.55},  {40, -187.35},
          {41, -192.20}, {42, -197.00},  {43, -201.80},  {44, -206.60},  {45, -211.40},  {46, -216.20},
          {47, -221.00}, {48, -225.80},  {79, -374.75},  {80, -379.55}}},
        {"coche1", kCoche1, kCoche1Child, 100, 40, 57, 46, 50,
         {{2, -3.90},    {37, -140.90},  {38, -144.85},  {39, -148.75},  {40, -152.65},  {41, -156.60},
          {42, -160.50}, {43, -164.40},  {44, -168.35},  {45, -172.25},  {46, -176.15},  {47, -180.05},
          {48, -184.00}, {49, -187.90},  {50, -191.80},  {51, -195.75},  {52, -199.65},  {53, -203.55},
          {54, -207.50}, {55, -211.40},  {56, -215.30},  {57, -219.20},  {58, -223.15},  {59, -227.05},
          {100, -387.55}}},
        {"coche2", kCoche2, kCoche2Child, 55, 23, 32, 26, 28,
         {{2, -7.05},    {9, -56.50},    {21, -141.30},  {22, -148.40},  {23, -155.45},  {24, -162.50},
          {25, -169.60}, {26, -176.65},  {27, -183.70},  {28, -190.80},  {29, -197.85},  {30, -204.90},
          {31, -211.95}, {32, -219.05},  {33, -226.10},  {34, -233.15},  {55, -381.55}}},
        {"coche3", kCoche3, kCoche3Child, 60, 29, 34, 31, 32,
         {{2, -4.60},    {19, -83.10},   {27, -135.45},  {28, -142.00},  {29, -153.30},  {30, -164.60},
          {31, -175.90}, {32, -187.20},  {33, -198.45},  {34, -209.75},  {35, -221.05},  {36, -232.35},
          {37, -243.65}, {46, -263.95},  {55, -323.00},  {60, -396.55}}},
        {"avion1", kAvion1, kAvion1Child, 44, 18, 24, 20, 21,
         {{2, -9.30},    {16, -139.40},  {17, -148.65},  {18, -157.95},  {19, -167.25},  {20, -176.55},
          {21, -185.85}, {22, -195.15},  {23, -204.40},  {24, -213.70},  {25, -223.00},  {26, -232.30},
          {41, -371.70}, {44, -399.55}}},
        {"avion2", kAvion2, kAvion2Child, 85, 46, 56, 50, 52,
         {{2, -6.60},    {19, -118.60},  {20, -125.20},  {21, -124.75},  {30, -120.60},  {39, -116.50},
          {40, -116.05}, {41, -122.25},  {44, -140.80},  {45, -147.00},  {46, -153.20},  {47, -159.35},
          {48, -165.55}, {49, -171.75},  {50, -177.95},  {51, -184.15},  {52, -190.30},  {53, -196.50},
          {54, -202.70}, {55, -208.90},  {56, -215.05},  {57, -221.25},  {58, -227.45},  {85, -394.55}}},
        {"avion3", kAvion3, kAvion3Child, 15, 7, 8, 0, 0,
         {{1, 0},         {2, -28.10},    {3, -56.20},    {4, -84.35},    {5, -112.45},   {6, -140.55},
          {7, -168.65},   {8, -196.80},   {9, -224.90},   {10, -253.00},  {11, -281.10},  {12, -309.20},
          {13, -337.35},  {14, -365.45},  {15, -393.55}}},
    };
    return cases;
}
// clang-format on

class SubjectCrossing : public testing::TestWithParam<SubjectCase> {};

TEST_P(SubjectCrossing, PlacesTheChildOnceAndGivesEveryListedX) {
    const SubjectCase& c = GetParam();
    std::vector<int32_t> xs = walkCrossing(c.subject, c.child);
    ASSERT_EQ(int(xs.size()), c.frames);
    EXPECT_EQ(xs.front(), 0);
    for (const Listed& l : c.listed) EXPECT_EQ(xs[l.frame - 1], tw(l.x)) << "frame " << l.frame;
}

// Only frames 2 to N-1 are ever shown; the hit window and centre zone are strict on both sides.
TEST_P(SubjectCrossing, HitAndCentreFramesAreTheKnownRuns) {
    const SubjectCase& c = GetParam();
    std::vector<int32_t> xs = walkCrossing(c.subject, c.child);
    ASSERT_EQ(int(xs.size()), c.frames);
    std::set<int> hits, centre, expectedHits, expectedCentre;
    for (int f = 2; f < c.frames; ++f) {
        int32_t x = xs[f - 1];
        EXPECT_TRUE(x != -220 * 20 && x != -150 * 20 && x != -195 * 20 && x != -175 * 20) << "frame " << f;
        if (x > -220 * 20 && x < -150 * 20) hits.insert(f);
        if (x > -195 * 20 && x < -175 * 20) centre.insert(f);
    }
    for (int f = c.hitFirst; f <= c.hitLast; ++f) expectedHits.insert(f);
    for (int f = c.centreFirst; c.centreFirst && f <= c.centreLast; ++f) expectedCentre.insert(f);
    EXPECT_EQ(hits, expectedHits);
    EXPECT_EQ(centre, expectedCentre);
}

// Every subject moves leftwards all the way, except the helicopter's hover between frames 20 and 40.
TEST_P(SubjectCrossing, MovesLeftOnEveryFrameOutsideTheHover) {
    const SubjectCase& c = GetParam();
    std::vector<int32_t> xs = walkCrossing(c.subject, c.child);
    for (int f = 2; f <= int(xs.size()); ++f) {
        bool hover = c.subject == kAvion2 && f > 20 && f <= 40;
        if (hover)
            EXPECT_GT(xs[f - 1], xs[f - 2]) << "frame " << f;
        else
            EXPECT_LT(xs[f - 1], xs[f - 2]) << "frame " << f;
    }
}

// Integer division rounded to nearest, an exact half going to the even result.
int64_t divideHalfEven(int64_t n, int64_t d) {
    int64_t q = n / d, r = n % d;
    if (r < 0) r += d, q -= 1;  // floor division
    if (2 * r > d || (2 * r == d && q % 2 != 0)) q += 1;
    return q;
}

struct TweenCase {
    const char* name;
    rt::CharacterId subject, child;
    std::vector<std::pair<int, int32_t>> keys;  // {frame, x in twips}
    std::map<int, int32_t> held;                // frames that hold their own value, a twip off the rule
};

// Between key frames every position is the straight-line value taken to the nearest twip, halves to
// even, computed here in exact integers; only the held frames leave the rule.
TEST(SubjectPathRule, EveryFrameFollowsTheTweenRuleButTheHeldOnes) {
    const std::vector<TweenCase> cases = {
        {"coche1", kCoche1, kCoche1Child, {{1, 0}, {100, -7751}}, {{37, -2818}}},
        {"coche2", kCoche2, kCoche2Child, {{1, 0}, {55, -7631}}, {{9, -1130}}},
        {"coche3",
         kCoche3,
         kCoche3Child,
         {{1, 0}, {19, -1662}, {28, -2840}, {37, -4873}, {46, -5279}, {55, -6460}, {60, -7931}},
         {}},
        {"avion1", kAvion1, kAvion1Child, {{1, 0}, {44, -7991}}, {{41, -7434}}},
        {"avion2", kAvion2, kAvion2Child, {{1, 0}, {20, -2504}, {40, -2321}, {85, -7891}}, {}},
        {"avion3", kAvion3, kAvion3Child, {{1, 0}, {15, -7871}}, {}},
    };
    for (const TweenCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> xs = walkCrossing(c.subject, c.child);
        ASSERT_EQ(int(xs.size()), c.keys.back().first);
        for (size_t k = 1; k < c.keys.size(); ++k) {
            auto [fa, ta] = c.keys[k - 1];
            auto [fb, tb] = c.keys[k];
            for (int f = fa; f <= fb; ++f) {
                int64_t rule = divideHalfEven(int64_t(ta) * (fb - fa) + int64_t(tb - ta) * (f - fa), fb - fa);
                auto held = c.held.find(f);
                if (held == c.held.end()) {
                    EXPECT_EQ(xs[f - 1], rule) << "frame " << f;
                } else {
                    EXPECT_EQ(xs[f - 1], held->second) << "frame " << f;
                    EXPECT_EQ(std::abs(held->second - rule), 1) << "frame " << f;
                }
            }
        }
    }
}

// The rider falls 4.80 px a frame and 4.85 px on entering frames 8, 18, 29, 41, 53, 64 and 74.
TEST(SubjectPathRule, RiderFallsByItsOwnSteps) {
    std::vector<int32_t> xs = walkCrossing(kAnimal, kRiderChild);
    ASSERT_EQ(xs.size(), 80u);
    const std::set<int> longSteps = {8, 18, 29, 41, 53, 64, 74};
    for (int f = 2; f <= 80; ++f)
        EXPECT_EQ(xs[f - 2] - xs[f - 1], longSteps.count(f) ? 97 : 96) << "frame " << f;
}

INSTANTIATE_TEST_SUITE_P(Subjects, SubjectCrossing, testing::ValuesIn(subjectCases()),
                         [](const testing::TestParamInfo<SubjectCase>& param) { return param.param.name; });

}  // namespace
