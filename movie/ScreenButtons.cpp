// The game screen's buttons: the bar buttons shown at (160, 320), the two result buttons and the round
// buttons of the bottom bar.
#include <algorithm>

#include "movie/Characters.h"
#include "movie/Ids.h"
#include "movie/ScreenParts.h"

namespace movie::screen {
namespace {
using namespace ids;

// Drawings of the bar buttons' states and the result buttons' up states.
constexpr rt::CharacterId kBarUp = 1010, kBarOver = 1011, kBarDown = 1012, kBarHit = 1013;
constexpr rt::CharacterId kResultRedUp = 1014, kResultGreenUp = 1015;
// Labels.
constexpr rt::CharacterId kHacerFotoText = 1020, kNuevoIntentoText = 1021, kSiguienteText = 1022;
constexpr rt::CharacterId kPerdisteText = 1023, kGanasteText = 1024;    // first lines
constexpr rt::CharacterId kPerdisteText2 = 1025, kGanasteText2 = 1026;  // second lines
constexpr rt::CharacterId kDigit1 = 1030, kDigit2 = 1031, kDigit3 = 1032, kDigit4 = 1033, kLetterR = 1034;
constexpr rt::CharacterId kReiniciarWord = 1035;

// Where the labels' lines start on their baselines.
constexpr double kResultLineX = -63.95, kPerdisteLine2X = -59.95, kGanasteLine2X = -61.95;
constexpr double kReiniciarWordX = -73.55;

const rt::RGBA kWhite = rt::rgb(0xffffff);
const rt::RGBA kBlack = rt::rgb(0x000000);

void addDrawings(rt::Movie& m) {
    defineBarFaces(m, kBarUp, kBarOver, kBarDown, kBarHit);
    define(m, kResultRedUp, barFace(rt::rgb(0xff0000, 77), true));
    define(m, kResultGreenUp, barFace(rt::rgb(0x339900, 77), true));
}

// Busorama at 20 px reaches about 15 px above its baseline and 4.8 px below it.
rt::TextDef barLabel(double x, double right, const char* text) {
    return staticText({run(kFontBusorama, 20, kBlack, x, 8.85, text)}, {x, 8.85 - 15, right, 8.85 + 4.8});
}

// The face standing in for Busorama sets these words about 1.19 times as wide as the design's face, so
// the result buttons' lines would run out through their white line and the restart button's red name
// off the stage. Those texts are placed condensed across by this much about their start, which brings
// them back to the design's width.
constexpr double kCondensed = 0.84;

// Where a condensed text starting at x stands in its button.
rt::Matrix condensedAbout(double x) { return rt::Matrix::at(x * (1 - kCondensed), 0, kCondensed, 1); }

// One line of condensed Busorama at 20 px starting on its baseline at (x, y); `drawn` is the area its
// glyphs cover once condensed, widened here to the text's own, uncondensed coordinates.
rt::TextDef condensedLine(rt::RGBA color, double x, double y, const char* text, rt::Rect drawn) {
    drawn.xmax = x + (drawn.xmax - x) / kCondensed;
    return staticText({run(kFontBusorama, 20, color, x, y, text)}, drawn);
}

// A line of a result button's label; the lines end at about x 64, some 17 px inside the button's right
// edge, as they start about 18 px inside its left one.
rt::TextDef resultLine(double x, double y, const char* text) {
    return condensedLine(kBlack, x, y, text, {x, y - 15, 64, y + 4.8});
}

// A glyph of a round button, centred on the disc's centre (0.35, 0.35); `right` widens its area where the
// glyph's box reaches beyond the disc.
rt::TextDef discGlyph(double size, double x, double y, const char* text, double right = 0) {
    double capHeight = size * 0.75;
    return staticText({run(kFontBalloonBd, size, kWhite, x, y, text)},
                      {x, y - capHeight, std::max(0.7 - x, right), y});
}

void addLabels(rt::Movie& m) {
    define(m, kHacerFotoText, barLabel(-56.95, 70, "Hacer foto"));
    define(m, kNuevoIntentoText, barLabel(-68.95, 82.4, "Nuevo intento"));
    define(m, kSiguienteText, barLabel(-40.95, 54, "Siguiente"));
    define(m, kPerdisteText, resultLine(kResultLineX, 8.85, "Perdiste. Pulsa "));
    define(m, kPerdisteText2, resultLine(kPerdisteLine2X, 34.85, "para reiniciar"));
    define(m, kGanasteText, resultLine(kResultLineX, 8.85, "Ganaste. Pulsa "));
    define(m, kGanasteText2, resultLine(kGanasteLine2X, 34.85, "para reiniciar."));
    // The stand-in glyphs are wider than the design's, so each starts far enough left for its ink to
    // be centred on the disc, on the design's baselines.
    define(m, kDigit1, discGlyph(18, -4.60, 6.90, "1"));
    define(m, kDigit2, discGlyph(18, -4.90, 6.90, "2"));
    define(m, kDigit3, discGlyph(18, -4.35, 6.90, "3", 15.35));
    define(m, kDigit4, discGlyph(18, -5.40, 6.40, "4", 18.55));
    define(m, kLetterR, discGlyph(14, -3.15, 4.55, "r"));
    define(m, kReiniciarWord,
           condensedLine(rt::rgb(0xff0000, 204), kReiniciarWordX, -22.75, "REINICIAR",
                         {kReiniciarWordX, -39.9, 13.6, -17.95}));
}

// A bar button: its rectangle changes with the state, the label stays the same.
rt::ButtonDef barButton(rt::CharacterId label, rt::CharacterId pressSound = 0) {
    rt::ButtonDef b;
    b.records = {{rt::Up, kBarUp, 1, {}, {}},
                 {rt::Over, kBarOver, 1, {}, {}},
                 {rt::Down, kBarDown, 1, {}, {}},
                 {rt::Hit, kBarHit, 1, {}, {}},
                 {rt::Up | rt::Over | rt::Down | rt::Hit, label, 2, {}, {}}};
    b.pressSound = pressSound;
    return b;
}

// A result button: the bar button's rectangles stretched to hold two lines, in its own colour when up.
rt::ButtonDef resultButton(rt::CharacterId up, rt::CharacterId line1, double line2X, rt::CharacterId line2) {
    const rt::Matrix upPlace{0.98160, 0, 0, 2.50217, 0, rt::toTwips(12.95)};
    const rt::Matrix otherPlace{0.98160, 0, 0, 2.5, 0, rt::toTwips(13)};
    rt::ButtonDef b;
    b.records = {{rt::Up, up, 1, upPlace, {}},
                 {rt::Over, kBarOver, 1, otherPlace, {}},
                 {rt::Down, kBarDown, 1, otherPlace, {}},
                 {rt::Hit, kBarHit, 1, otherPlace, {}},
                 {rt::Up | rt::Over | rt::Down | rt::Hit, line1, 2, condensedAbout(kResultLineX), {}},
                 {rt::Up | rt::Over | rt::Down | rt::Hit, line2, 3, condensedAbout(line2X), {}}};
    return b;
}

void addRoundButtons(rt::Movie& m) {
    ensureRoundDisc(m);
    define(m, kMusica1, roundButton({{kDigit1}}));
    define(m, kMusica2, roundButton({{kDigit2}}));
    define(m, kMusica3, roundButton({{kDigit3}}));
    // The "4" of the hit state stands half a pixel right of the one shown.
    define(m, kMusica4,
           roundButton({{kDigit4}}, std::vector<ButtonLayer>{{kDigit4, rt::Matrix::at(0.5, 0)}}));

    // The restart button shows its name in red behind the disc while a finger is over it.
    rt::ButtonDef restart = roundButton({{kLetterR}});
    restart.records.insert(
        restart.records.begin(),
        rt::ButtonRecord{rt::Over, kReiniciarWord, 1, condensedAbout(kReiniciarWordX), {}});
    restart.pressSound = kRestartSound;
    define(m, kReiniciar, std::move(restart));
}

}  // namespace

void addScreenButtons(rt::Movie& m) {
    addDrawings(m);
    addLabels(m);
    define(m, kHacerfoto, barButton(kHacerFotoText, kShutterSound));
    define(m, kNuevafoto, barButton(kNuevoIntentoText));
    define(m, kSiguiente, barButton(kSiguienteText));
    define(m, kReiniciar1, resultButton(kResultRedUp, kPerdisteText, kPerdisteLine2X, kPerdisteText2));
    define(m, kReiniciar2, resultButton(kResultGreenUp, kGanasteText, kGanasteLine2X, kGanasteText2));
    addRoundButtons(m);
}

}  // namespace movie::screen
