// The game screen's buttons: every state drawn, the right press sounds, and the round buttons' tints.
#include "ScreenFixture.h"
#include "movie/Ids.h"

using namespace screen_test;
using namespace movie::ids;

namespace {

// Ids of the crossed-out and speaker icon buttons that the music clip places; the tests below hold
// them to the same rules as the named buttons.
constexpr rt::CharacterId kCrossedIcon = 4042, kSpeakerIcon = 4043;

// For each button, its press sound must match the table, where 0 means none, and each of the four
// states, Hit included, must be covered by at least one record.
TEST(ScreenButtons, EveryStateShowsSomethingAndOnlyTheShutterAndRestartClick) {
    struct Case {
        rt::CharacterId id;
        rt::CharacterId pressSound;
    } cases[] = {
        {kColisionador, 0},
        {kCirculo, 0},
        {kEquis, 0},
        {kHacerfoto, kShutterSound},
        {kNuevafoto, 0},
        {kSiguiente, 0},
        {kReiniciar1, 0},
        {kReiniciar2, 0},
        {kReiniciar, kRestartSound},
        {kMusica1, 0},
        {kMusica2, 0},
        {kMusica3, 0},
        {kMusica4, 0},
        {kCrossedIcon, 0},
        {kSpeakerIcon, 0},
    };
    for (const Case& c : cases) {
        const rt::ButtonDef& b = button(c.id);
        EXPECT_EQ(b.pressSound, c.pressSound) << "button " << c.id;
        // States are bit flags and one record may serve several, so a state counts as drawn as
        // soon as any record's mask has its bit.
        for (uint8_t state : {rt::Up, rt::Over, rt::Down, rt::Hit}) {
            bool drawn = false;
            for (auto& r : b.records) drawn |= (r.states & state) != 0;
            EXPECT_TRUE(drawn) << "button " << c.id << " state " << int(state);
        }
    }
}

// Returns the first record at `depth` whose state mask shares a bit with `state`, or nullptr;
// callers pass a single state, so this finds that state's part at that depth.
const rt::ButtonRecord* recordAt(const rt::ButtonDef& b, uint8_t state, uint16_t depth) {
    for (auto& r : b.records)
        if ((r.states & state) && r.depth == depth) return &r;
    return nullptr;
}

// Over repaints each part yellow, down orange and 1 px right and down; alpha stays each part's own.
TEST(ScreenButtons, RoundButtonsRepaintAndShiftTheirWholeUpDrawingWhenPressed) {
    // The first four values multiply red, green, blue and alpha, with 256 standing for one; the
    // last four are added. Zero colour multipliers drop the part's own colour in favour of the
    // added one, while 256 keeps its alpha.
    const rt::ColorTransform yellow{0, 0, 0, 256, 243, 243, 33, 0}, orange{0, 0, 0, 256, 232, 139, 15, 0};
    for (rt::CharacterId id :
         {kMusica1, kMusica2, kMusica3, kMusica4, kReiniciar, kCrossedIcon, kSpeakerIcon}) {
        const rt::ButtonDef& b = button(id);
        int upParts = 0;
        for (auto& up : b.records) {
            if (!(up.states & rt::Up)) continue;
            ++upParts;
            SCOPED_TRACE(testing::Message() << "button " << id << " depth " << up.depth);
            // With the up part untinted, the over and down tints are the only colour change.
            EXPECT_TRUE(up.colorTransform.isIdentity());
            const rt::ButtonRecord* over = recordAt(b, rt::Over, up.depth);
            const rt::ButtonRecord* down = recordAt(b, rt::Down, up.depth);
            ASSERT_TRUE(over && down);
            EXPECT_EQ(over->character, up.character);
            EXPECT_EQ(over->colorTransform, yellow);
            EXPECT_EQ(over->matrix, up.matrix);
            EXPECT_EQ(down->character, up.character);
            EXPECT_EQ(down->colorTransform, orange);
            // Translations are in twips, 20 to a pixel, so +20 is the 1 px shift; the down part's
            // scale and rotation are not compared.
            EXPECT_EQ(down->matrix.tx, up.matrix.tx + 20);
            EXPECT_EQ(down->matrix.ty, up.matrix.ty + 20);
        }
        EXPECT_EQ(upParts, 2) << "disc and its drawing, button " << id;
    }
}

// The word is the over record at depth 1, and its mask is exactly Over, so it shows only on hover;
// every other record has a larger depth, which puts the word behind them.
TEST(ScreenButtons, RestartShowsItsRedNameBehindTheDiscOnlyWhileOver) {
    const rt::ButtonDef& b = button(kReiniciar);
    const rt::ButtonRecord* word = recordAt(b, rt::Over, 1);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->states, rt::Over);
    EXPECT_TRUE(word->colorTransform.isIdentity()) << "the word keeps its own red";
    const rt::TextDef* text = builtMovie().find<rt::TextDef>(word->character);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->runs.at(0).text, "REINICIAR");
    EXPECT_EQ(text->runs.at(0).color, rt::rgb(0xff0000, 204));
    for (auto& r : b.records) {
        if (r.character != word->character) {
            EXPECT_GT(r.depth, word->depth);
        }
    }
}

// The hit areas the game relies on: the bar buttons' rectangle without its line (and the label,
// which reaches a little lower), the result buttons' stretched rectangle, the speaker icons' disc.
TEST(ScreenButtons, HitAreasCoverTheirRectanglesAndDiscs) {
    struct Case {
        rt::CharacterId id;
        rt::Rect hit;
    } cases[] = {
        {kHacerfoto, {-81, -11.55, 82, 13.65}},          {kNuevafoto, {-81, -11.55, 82.4, 13.65}},
        {kReiniciar1, {-79.51, -15.875, 80.49, 44.125}}, {kReiniciar2, {-79.51, -15.875, 80.49, 44.125}},
        {kCrossedIcon, {-14.4, -14.4, 15.1, 15.1}},      {kSpeakerIcon, {-14.4, -14.4, 15.1, 15.1}},
    };
    const rt::Movie& m = builtMovie();
    for (const Case& c : cases) {
        // Starting from an empty rectangle, each Hit record's bounds are moved by its matrix and
        // joined, giving the box around all hit parts in the button's units, matched within 0.015.
        rt::Rect area = rt::Rect::empty();
        for (auto& r : button(c.id).records)
            if (r.states & rt::Hit) area.include(r.matrix.toAffine().apply(boundsOf(m, r.character)));
        expectRectNear(area, c.hit, 0.015, "hit area of " + std::to_string(c.id));
    }
}

TEST(ScreenButtons, BandIsTintedTranslucentBlue) {
    const rt::ButtonDef& band = button(kColisionador);
    ASSERT_EQ(band.records.size(), 1u);
    const rt::ButtonRecord& r = band.records[0];
    EXPECT_EQ(r.states, rt::Up | rt::Over | rt::Down | rt::Hit);
    EXPECT_EQ(r.colorTransform, (rt::ColorTransform{0, 100, 164, 179, 0, 0, 0, 0}));
    // Worked: 255 times 100/256 is 99.6, kept as 99; blue and alpha likewise give 163 and 178, and
    // red is zeroed.
    EXPECT_EQ(r.colorTransform.apply(rt::rgb(0xffffff)), (rt::RGBA{0, 99, 163, 178}));
}

}  // namespace
