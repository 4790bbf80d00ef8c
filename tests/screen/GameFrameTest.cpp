// Main frame 301: what it takes away from the title screen, the 34 objects it places, and where they
// stand when the game screen opens.
#include <cmath>
#include <set>
#include <vector>

#include "ScreenFixture.h"
#include "movie/Ids.h"

using namespace screen_test;
using namespace movie::ids;

namespace {

const rt::FrameDef& gameFrame() { return builtMovie().mainTimeline.frames.at(300); }

std::vector<const rt::PlaceTag*> placements() {
    std::vector<const rt::PlaceTag*> out;
    for (auto& tag : gameFrame().tags)
        if (auto* p = std::get_if<rt::PlaceTag>(&tag)) out.push_back(p);
    return out;
}

struct Expected {
    uint16_t depth;
    rt::CharacterId id;
    const char* name;
    double x, y, sx, sy;
};

const Expected kComposition[] = {
    {1, 74, "sabana", 581.80, -315.45, 0.99965, 0.99956},
    {5, 78, "cielo", -219.05, -359.80, 1, 1},
    {7, 82, "carretera", 174.35, -298.60, 0.99997, 0.99999},
    {9, 88, "avion3", 290.55, 508.25, 1, 1},
    {11, 94, "avion1", 283.10, 596.60, 1, 1},
    {13, 99, "avion2", 277.50, 552.75, 1, 1},
    {15, 103, "coche2", 277.00, 712.40, 1, 1},
    {17, 107, "coche3", 281.00, 665.05, 1, 1},
    {19, 111, "animal", 283.05, 799.90, 1, 1},
    {21, 115, "coche1", 282.80, 756.80, 1, 1},
    {23, 117, "colisionador", 169.05, 235.20, 1, 1},
    {25, 119, "", 170.00, 200.00, 0.49355, 0.71608},
    {28, 121, "circulo", -18.15, -178.25, 1, 1},
    {30, 123, "equis", -23.80, -66.25, 1, 1},
    {32, 135, "paramusica", 20.00, 430.00, 0.69812, 0.69812},
    {34, 138, "musica1", 45.00, 430.00, 0.72728, 0.72728},
    {37, 140, "musica3", 95.00, 430.00, 0.72728, 0.72728},
    {40, 142, "musica2", 70.00, 430.00, 0.72728, 0.72728},
    {43, 144, "vida", 210.75, 430.00, 0.40352, 0.40352},
    {509, 148, "reiniciar", 300.00, 430.00, 0.72728, 0.72728},
    {513, 151, "hacerfoto", 145.00, 536.40, 1, 1},
    {516, 153, "nuevafoto", 142.80, 580.95, 1, 1},
    {519, 155, "siguiente", 142.80, 633.95, 1, 1},
    {522, 158, "reiniciar1", 142.80, 685.95, 1, 1},
    {525, 161, "reiniciar2", 146.50, 766.90, 1, 1},
    {528, 163, "musica4", 120.00, 430.00, 0.72728, 0.72728},
    {531, 164, "", 246.95, 62.00, 1, 1},
    {532, 165, "", 12.00, 62.00, 1, 1},
    {533, 166, "cajan_bonifica", 12.00, 92.00, 1, 1},
    {534, 167, "cajan_puntos", 243.95, 92.00, 1, 1},
    {535, 169, "", 62.00, 12.00, 1, 1},
    {536, 186, "foto", 170.00, 248.50, 1.15582, 1.15582},
    {541, 188, "", 320.00, 0.00, 1.14696, 1.39130},
    {543, 188, "", -320.00, 0.00, 1.14696, 1.39130},
};

TEST(GameFrame, FirstClearsTheTwentyDepthsOfTheTitleScreen) {
    std::vector<uint16_t> removed;
    bool placedBefore = false;
    for (auto& tag : gameFrame().tags) {
        if (auto* r = std::get_if<rt::RemoveTag>(&tag)) {
            EXPECT_FALSE(placedBefore) << "depth " << r->depth << " removed after a placement";
            removed.push_back(r->depth);
        } else {
            placedBefore = true;
        }
    }
    EXPECT_EQ(removed, (std::vector<uint16_t>{1, 3, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47, 50, 53, 54,
                                              55, 58}));
    EXPECT_TRUE(gameFrame().label.empty());
}

TEST(GameFrame, PlacesTheThirtyFourObjectsInDepthOrderWithNamePositionAndScale) {
    auto placed = placements();
    ASSERT_EQ(placed.size(), std::size(kComposition));
    for (size_t i = 0; i < placed.size(); ++i) {
        const rt::PlaceTag& p = *placed[i];
        const Expected& e = kComposition[i];
        SCOPED_TRACE(testing::Message() << "depth " << e.depth);
        EXPECT_EQ(p.depth, e.depth);
        EXPECT_EQ(p.character, e.id);
        EXPECT_EQ(p.name, e.name);
        EXPECT_FALSE(p.move);
        ASSERT_TRUE(p.matrix);
        EXPECT_EQ(p.matrix->tx, std::lround(e.x * 20));
        EXPECT_EQ(p.matrix->ty, std::lround(e.y * 20));
        EXPECT_DOUBLE_EQ(p.matrix->a, e.sx);
        EXPECT_DOUBLE_EQ(p.matrix->d, e.sy);
        EXPECT_EQ(p.matrix->b, 0);
        EXPECT_EQ(p.matrix->c, 0);
        EXPECT_FALSE(p.colorTransform) << "no colour change on the game screen";
        EXPECT_FALSE(p.ratio);
        EXPECT_EQ(p.clipDepth, 0);
    }
}

// The area each object of ours covers on the stage when the game screen opens; a NaN side is one
// the layout leaves open. Buttons cover their up state, clips their first frame.
struct Extent {
    uint16_t depth;
    rt::Rect stage;
    double tolerance = 0.015;
};
constexpr double kOpen = NAN;

const Extent kExtents[] = {
    {23, {-13.99, 168.75, 333.81, 235.19}},     // the band's two blocks
    {25, {kOpen, 158.90, kOpen, 245.40}},       // the film strip, wider than the stage
    {28, {-46.25, -234.45, 9.95, -178.25}},     // hit marker, off above
    {30, {-51.55, -121.75, 3.95, -66.25}},      // miss marker, off above
    {32, {10.05, 419.67, 30.65, 440.26}},       // music clip's crossed-out speaker
    {34, {34.53, 419.53, 55.98, 440.98}},
    {37, {84.53, kOpen, 106.16, kOpen}},
    {40, {59.53, kOpen, 80.98, kOpen}},
    {43, {179.55, 417.22, 242.09, 442.80}},     // the three camera icons
    {509, {289.53, 419.53, 310.98, 440.98}},
    {513, {kOpen, 523.85, kOpen, 550.05}},
    {516, {kOpen, 568.40, kOpen, 594.60}},
    {519, {kOpen, 621.40, kOpen, 647.60}},
    {522, {kOpen, 667.50, kOpen, 732.55}},
    {525, {kOpen, 748.45, kOpen, 813.50}},
    {528, {109.53, kOpen, 133.49, kOpen}},
    {531, {244.95, 60, 307.00, 86}},
    {532, {10, 60, 125, 86}},
    {533, {10, 90, 125, 116}},
    {534, {241.95, 90, 309.00, 116}},
    {535, {60, 10, 260, 46.80}},
    {536, {127.23, 161.24, 214.50, 243.30}},    // the photo clip's two bars
    {541, {320, 0, 640, 480}},
    {543, {-320, 0, 0, 480}},
};

TEST(GameFrame, ObjectsCoverTheirPlacesOnTheStage) {
    const rt::Movie& m = builtMovie();
    std::map<uint16_t, const rt::PlaceTag*> byDepth;
    for (auto* p : placements()) byDepth[p->depth] = p;
    for (const Extent& e : kExtents) {
        const rt::PlaceTag& p = *byDepth.at(e.depth);
        rt::Rect got = p.matrix->toAffine().apply(boundsOf(m, p.character));
        auto side = [&](double g, double w, const char* which) {
            if (!std::isnan(w)) {
                EXPECT_NEAR(g, w, e.tolerance) << "depth " << e.depth << " " << which;
            }
        };
        side(got.xmin, e.stage.xmin, "left");
        side(got.ymin, e.stage.ymin, "top");
        side(got.xmax, e.stage.xmax, "right");
        side(got.ymax, e.stage.ymax, "bottom");
    }
}

// Ours: the characters this part of the movie defines. Others define the subjects, scenes, fonts and
// sounds, which may still be placeholders.
bool ours(rt::CharacterId id) {
    static const std::set<rt::CharacterId> named = {117, 119, 121, 123, 135, 138, 140, 142, 144, 148, 151, 153,
                                                    155, 158, 161, 163, 164, 165, 166, 167, 169, 186, 188};
    return named.count(id) || (id >= 1000 && id < 2000) || (id >= 4000 && id < 4100);
}

std::vector<rt::CharacterId> referencedBy(const rt::Character& c) {
    std::vector<rt::CharacterId> out;
    if (auto* b = std::get_if<rt::ButtonDef>(&c))
        for (auto& r : b->records) out.push_back(r.character);
    if (auto* s = std::get_if<rt::SpriteDef>(&c))
        for (auto& f : s->frames)
            for (auto& tag : f.tags)
                if (auto* p = std::get_if<rt::PlaceTag>(&tag); p && !p->move) out.push_back(p->character);
    return out;
}

TEST(GameFrame, EveryCharacterOurTimelinesAndButtonsUseIsDefined) {
    const rt::Movie& m = builtMovie();
    std::vector<rt::CharacterId> used;
    for (auto* p : placements()) used.push_back(p->character);
    for (auto& [id, c] : m.characters)
        if (ours(id))
            for (rt::CharacterId ref : referencedBy(c)) used.push_back(ref);
    for (rt::CharacterId id : used)
        if (ours(id)) {
            EXPECT_TRUE(m.characters.count(id)) << "character " << id << " is used but not defined";
        }

    const std::set<rt::CharacterId> fonts = {kFontBusorama, kFontBalloonBd, kFontForte};
    for (auto& [id, c] : m.characters) {
        if (!ours(id)) continue;
        if (auto* t = std::get_if<rt::TextDef>(&c)) {
            for (auto& run : t->runs) EXPECT_TRUE(fonts.count(run.font)) << "text " << id;
        }
        if (auto* e = std::get_if<rt::EditTextDef>(&c)) {
            EXPECT_TRUE(fonts.count(e->font)) << "field " << id;
        }
    }
}

}  // namespace
