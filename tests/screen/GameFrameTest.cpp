// Main frame 301, the game screen: what it takes away from the title screen, and what the game needs of
// what it places: every instance the game reaches, of the right kind, stacked so that the play works,
// waiting off the stage or standing on it, the bottom bar in one row, the texts at the top, and the
// band's gap over the hit window.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "movie/Ids.h"

using namespace screen_test;
using namespace movie::ids;

namespace {

constexpr int kGameFrame = 301;
const rt::Rect kStage{0, 0, 320, 480};

const rt::FrameDef& gameFrame() { return builtMovie().mainTimeline.frames.at(kGameFrame - 1); }

std::vector<const rt::PlaceTag*> placements() {
    std::vector<const rt::PlaceTag*> out;
    for (auto& tag : gameFrame().tags)
        if (auto* p = std::get_if<rt::PlaceTag>(&tag)) out.push_back(p);
    return out;
}

// What stands on the game screen when it opens, by depth.
const std::map<uint16_t, DepthState>& gameScreen() {
    static const auto shown = depthsAt(builtMovie().mainTimeline, kGameFrame);
    return shown;
}

// The depth of the one instance called `name`; fails the test when there is not exactly one.
uint16_t depthOf(const std::string& name) {
    std::vector<uint16_t> found;
    for (auto& [depth, s] : gameScreen())
        if (s.name == name) found.push_back(depth);
    EXPECT_EQ(found.size(), 1u) << "instances named " << name;
    return found.empty() ? 0 : found.front();
}

// The depths at which `id` stands, back to front.
std::vector<uint16_t> depthsOfCharacter(rt::CharacterId id) {
    std::vector<uint16_t> out;
    for (auto& [depth, s] : gameScreen())
        if (s.character == id) out.push_back(depth);
    return out;
}

// The area the object at `depth` covers on the stage when the game screen opens.
rt::Rect stageArea(uint16_t depth) {
    const DepthState& s = gameScreen().at(depth);
    return s.matrix.toAffine().apply(boundsOf(builtMovie(), s.character));
}

rt::Rect stageArea(const std::string& name) { return stageArea(depthOf(name)); }

TEST(GameFrame, ClearsExactlyWhatTheTitleScreenLeftStandingBeforePlacingAnything) {
    std::set<uint16_t> removed;
    bool placedBefore = false;
    for (auto& tag : gameFrame().tags) {
        if (auto* r = std::get_if<rt::RemoveTag>(&tag)) {
            EXPECT_FALSE(placedBefore) << "depth " << r->depth << " removed after a placement";
            removed.insert(r->depth);
        } else {
            EXPECT_TRUE(std::holds_alternative<rt::PlaceTag>(tag)) << "the game screen starts no sound";
            placedBefore = true;
        }
    }
    std::set<uint16_t> leftByTitle;
    for (auto& [depth, s] : depthsAt(builtMovie().mainTimeline, kGameFrame - 1)) leftByTitle.insert(depth);
    EXPECT_EQ(removed, leftByTitle);
    EXPECT_TRUE(gameFrame().label.empty());
}

// Every placement makes a new object, unturned and untinted, and each instance the document class has
// a field for (but the title screen's start button) is placed once, of the kind the field holds.
TEST(GameFrame, PlacesEveryInstanceTheGameReachesOnceAndOfItsKind) {
    const rt::Movie& m = builtMovie();
    for (const rt::PlaceTag* p : placements()) {
        SCOPED_TRACE(testing::Message() << "depth " << p->depth);
        EXPECT_FALSE(p->move);
        ASSERT_TRUE(p->matrix);
        EXPECT_EQ(p->matrix->b, 0);
        EXPECT_EQ(p->matrix->c, 0);
        EXPECT_FALSE(p->colorTransform);
        EXPECT_FALSE(p->ratio);
        EXPECT_EQ(p->clipDepth, 0);
    }

    enum Kind { Button, Clip, Field };
    const std::pair<const char*, Kind> kInstances[] = {
        {"sabana", Clip},       {"cielo", Clip},          {"carretera", Clip},     {"avion1", Clip},
        {"avion2", Clip},       {"avion3", Clip},         {"coche1", Clip},        {"coche2", Clip},
        {"coche3", Clip},       {"animal", Clip},         {"foto", Clip},          {"vida", Clip},
        {"paramusica", Clip},   {"colisionador", Button}, {"circulo", Button},     {"equis", Button},
        {"hacerfoto", Button},  {"nuevafoto", Button},    {"siguiente", Button},   {"reiniciar1", Button},
        {"reiniciar2", Button}, {"reiniciar", Button},    {"musica1", Button},     {"musica2", Button},
        {"musica3", Button},    {"musica4", Button},      {"cajan_puntos", Field}, {"cajan_bonifica", Field},
    };
    std::set<std::string> named;
    for (auto [name, kind] : kInstances) {
        SCOPED_TRACE(name);
        named.insert(name);
        const uint16_t depth = depthOf(name);
        if (!depth) continue;
        const rt::Character& c = m.characters.at(gameScreen().at(depth).character);
        EXPECT_EQ(std::holds_alternative<rt::ButtonDef>(c), kind == Button);
        EXPECT_EQ(std::holds_alternative<rt::SpriteDef>(c), kind == Clip);
        EXPECT_EQ(std::holds_alternative<rt::EditTextDef>(c), kind == Field);
    }
    // The rest are nameless: the film strip, the two labels, the title and the two side panels.
    std::vector<rt::CharacterId> nameless;
    for (auto& [depth, s] : gameScreen()) {
        if (s.name.empty()) {
            nameless.push_back(s.character);
        } else {
            EXPECT_TRUE(named.count(s.name)) << "unexpected instance " << s.name;
        }
    }
    EXPECT_EQ(nameless, (std::vector<rt::CharacterId>{kFilmStrip, kLabelPuntos, kLabelBonificacion, kTitle,
                                                      kSidePanel, kSidePanel}));
}

// Scenes behind the subjects; the subjects under the band, which tints them outside its gap; the
// markers over the band and the subject but under the photo clip, whose window they show through; the
// buttons that share the shutter's spot in the order a touch must find them; the side panels over all.
TEST(GameFrame, LayersStackAsThePlayNeedsThem) {
    const std::vector<std::string> scenes{"sabana", "cielo", "carretera"};
    const std::vector<std::string> subjects{"animal", "coche1", "coche2", "coche3",
                                            "avion1", "avion2", "avion3"};
    auto deepest = [](const std::vector<std::string>& names) {
        uint16_t d = 0;
        for (auto& n : names) d = std::max(d, depthOf(n));
        return d;
    };
    auto shallowest = [](const std::vector<std::string>& names) {
        uint16_t d = 65535;
        for (auto& n : names) d = std::min(d, depthOf(n));
        return d;
    };
    EXPECT_LT(deepest(scenes), shallowest(subjects));
    EXPECT_LT(deepest(subjects), depthOf("colisionador"));
    for (const char* marker : {"circulo", "equis"}) {
        EXPECT_LT(depthOf("colisionador"), depthOf(marker)) << marker;
        EXPECT_LT(depthOf(marker), depthOf("foto")) << marker;
    }
    const std::vector<std::string> atTheSpot{"hacerfoto", "nuevafoto", "siguiente", "reiniciar1",
                                             "reiniciar2"};
    for (size_t i = 1; i < atTheSpot.size(); ++i)
        EXPECT_LT(depthOf(atTheSpot[i - 1]), depthOf(atTheSpot[i])) << atTheSpot[i];

    const std::vector<uint16_t> panels = depthsOfCharacter(kSidePanel);
    ASSERT_EQ(panels.size(), 2u);
    for (auto& [depth, s] : gameScreen()) {
        if (s.character != kSidePanel) {
            EXPECT_LT(depth, panels.front()) << "depth " << depth;
        }
    }
}

// Whatever is not in play when the game opens waits wholly outside the stage, out of sight and out of
// reach; what the player sees from the start stands on it, in the stage's height (the band and the film
// strip reach out sideways, under the side panels, which cover the two sides beside the stage).
TEST(GameFrame, ObjectsNotInPlayWaitOffTheStageAndTheRestStandOnIt) {
    for (const char* name :
         {"sabana", "cielo", "carretera", "animal", "coche1", "coche2", "coche3", "avion1", "avion2",
          "avion3", "circulo", "equis", "hacerfoto", "nuevafoto", "siguiente", "reiniciar1", "reiniciar2"}) {
        EXPECT_FALSE(stageArea(name).intersects(kStage)) << name;
    }
    std::vector<uint16_t> seen;
    for (const char* name : {"colisionador", "foto", "paramusica", "musica1", "musica2", "musica3", "musica4",
                             "vida", "reiniciar", "cajan_puntos", "cajan_bonifica"})
        seen.push_back(depthOf(name));
    for (rt::CharacterId id : {kFilmStrip, kLabelPuntos, kLabelBonificacion, kTitle})
        seen.push_back(depthsOfCharacter(id).at(0));
    for (uint16_t depth : seen) {
        const rt::Rect area = stageArea(depth);
        EXPECT_TRUE(area.intersects(kStage)) << "depth " << depth;
        EXPECT_GE(area.ymin, 0) << "depth " << depth;
        EXPECT_LE(area.ymax, 480) << "depth " << depth;
    }

    const std::vector<uint16_t> panels = depthsOfCharacter(kSidePanel);
    ASSERT_EQ(panels.size(), 2u);
    std::vector<rt::Rect> covered{stageArea(panels[0]), stageArea(panels[1])};
    std::sort(covered.begin(), covered.end(), [](auto& a, auto& b) { return a.xmin < b.xmin; });
    expectRectNear(covered[0], {-320, 0, 0, 480}, 0.015, "left panel");
    expectRectNear(covered[1], {320, 0, 640, 480}, 0.015, "right panel");
}

// The music clip, the four music buttons 25 px apart, the lives and the restart button: one row at y
// 430, left to right, none overlapping the next, so each takes its own touches.
TEST(GameFrame, BottomBarIsOneRowOfSeparateControls) {
    const char* row[] = {"paramusica", "musica1", "musica2", "musica3", "musica4", "vida", "reiniciar"};
    for (size_t i = 0; i < std::size(row); ++i) {
        SCOPED_TRACE(row[i]);
        const DepthState& s = gameScreen().at(depthOf(row[i]));
        EXPECT_EQ(s.matrix.ty, rt::toTwips(430));
        if (i == 0) continue;
        const DepthState& before = gameScreen().at(depthOf(row[i - 1]));
        EXPECT_GT(s.matrix.tx, before.matrix.tx);
        if (i >= 2 && i <= 4) {
            EXPECT_EQ(s.matrix.tx - before.matrix.tx, rt::toTwips(25));
        }
        EXPECT_LT(stageArea(row[i - 1]).xmax, stageArea(row[i]).xmin);
    }
}

// The labels say what the fields under them count, the fields start empty, and the title stands
// centred across the top, above them all.
TEST(GameFrame, TopTextsNameTheScoreAndTheBonusOverTheirFields) {
    const rt::Movie& m = builtMovie();
    auto text = [&](rt::CharacterId id) { return defined<rt::EditTextDef>(m, id, "field").initialText; };
    EXPECT_EQ(text(kLabelPuntos), "Puntos");
    EXPECT_EQ(text(kLabelBonificacion), "Bonificacion");
    EXPECT_EQ(text(kTitle), "Foto al Vuelo");
    EXPECT_EQ(text(gameScreen().at(depthOf("cajan_puntos")).character), "");
    EXPECT_EQ(text(gameScreen().at(depthOf("cajan_bonifica")).character), "");

    struct Pair {
        rt::CharacterId label;
        const char* field;
    };
    for (const Pair& p : {Pair{kLabelPuntos, "cajan_puntos"}, Pair{kLabelBonificacion, "cajan_bonifica"}}) {
        SCOPED_TRACE(p.field);
        const rt::Rect label = stageArea(depthsOfCharacter(p.label).at(0)), field = stageArea(p.field);
        EXPECT_LE(label.ymax, field.ymin);
        EXPECT_LT(std::abs((label.xmin + label.xmax) / 2 - (field.xmin + field.xmax) / 2), 3);
    }
    EXPECT_LT(stageArea("cajan_bonifica").xmax, 160) << "the bonus on the left";
    EXPECT_GT(stageArea("cajan_puntos").xmin, 160) << "the score on the right";
    const rt::Rect title = stageArea(depthsOfCharacter(kTitle).at(0));
    EXPECT_NEAR((title.xmin + title.xmax) / 2, 160, 0.5);
    EXPECT_LE(title.ymax, stageArea(depthsOfCharacter(kLabelPuntos).at(0)).ymin);
}

// The band tints what lies under it but for a clear gap over the hit window, stage x 135 to 205 for a
// subject crossing from x 355 (the gap's edges may fall within a pixel of the window's); a marker shown
// at (170, 230) lies in the gap.
TEST(GameFrame, BandLeavesTheHitWindowClearAndTheMarkersShowInIt) {
    const rt::Movie& m = builtMovie();
    const DepthState& band = gameScreen().at(depthOf("colisionador"));
    auto tinted = [&](rt::Point onStage) {
        for (const rt::ButtonRecord& r : button(band.character).records) {
            if (!(r.states & rt::Up)) continue;
            const rt::Point p = (band.matrix.toAffine() * r.matrix.toAffine()).inverted().apply(onStage);
            for (const rt::ShapeRecord& part : defined<rt::ShapeDef>(m, r.character, "drawing").records)
                if (part.path.contains(p, part.evenOdd)) return true;
        }
        return false;
    };
    const rt::Rect across = stageArea("colisionador");
    const double midY = (across.ymin + across.ymax) / 2;
    for (double x = 136; x <= 205; x += 0.5) EXPECT_FALSE(tinted({x, midY})) << "x " << x;
    EXPECT_TRUE(tinted({134, midY}));
    EXPECT_TRUE(tinted({207, midY}));

    for (const char* marker : {"circulo", "equis"}) {
        const DepthState& s = gameScreen().at(depthOf(marker));
        rt::Matrix shown = s.matrix;
        shown.tx = rt::toTwips(170);
        shown.ty = rt::toTwips(230);
        const rt::Rect area = shown.toAffine().apply(boundsOf(m, s.character));
        EXPECT_GE(area.xmin, 136) << marker;
        EXPECT_LE(area.xmax, 205) << marker;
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
    {23, {-13.99, 168.75, 333.81, 235.19}},  // the band's two blocks
    {25, {kOpen, 158.90, kOpen, 245.40}},    // the film strip, wider than the stage
    {28, {-46.25, -234.45, 9.95, -178.25}},  // hit marker, off above
    {30, {-51.55, -121.75, 3.95, -66.25}},   // miss marker, off above
    {32, {10.05, 419.67, 30.65, 440.26}},    // music clip's crossed-out speaker
    {34, {34.53, 419.53, 55.98, 440.98}},
    {37, {84.53, kOpen, 106.16, kOpen}},
    {40, {59.53, kOpen, 80.98, kOpen}},
    {43, {179.55, 417.22, 242.09, 442.80}},  // the three camera icons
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
    {536, {127.23, 161.24, 214.50, 243.30}},  // the photo clip's two bars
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
    static const std::set<rt::CharacterId> named = {117, 119, 121, 123, 135, 138, 140, 142,
                                                    144, 148, 151, 153, 155, 158, 161, 163,
                                                    164, 165, 166, 167, 169, 186, 188};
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
