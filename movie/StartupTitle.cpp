// The title screen on main frame 300: the game's title on the shop's sign band, the start button and
// the studio's credit, over the camera-shop picture that the cross-fade has made opaque.
#include "movie/Characters.h"
#include "movie/Ids.h"
#include "movie/StartupParts.h"

namespace movie::startup {
namespace {

// The start button is the game screen's bar button drawn at 0.46 of its width: its faces with corners
// of radius 8 inside a 2 px white line, both narrowed with it.
constexpr double kButtonWidthScale = 0.46;

rt::TextDef buttonLabel() {
    rt::TextRun run{ids::kFontBusorama, 20, rt::rgb(0x000000), {-21, 8.85}, "jugar"};
    return rt::TextDef{{-24.2, -8, 36.35, 13.85}, {run}};
}

// Up, over and down show their own face under the label; the hit area is the face without its line,
// together with the label.
rt::ButtonDef startButton() {
    const rt::Matrix narrowed{kButtonWidthScale, 0, 0, 1, 0, 0};
    rt::ButtonDef b;
    b.records = {
        {rt::Up, kButtonUp, 1, narrowed, {}},
        {rt::Over, kButtonOver, 1, narrowed, {}},
        {rt::Down, kButtonDown, 1, narrowed, {}},
        {rt::Hit, kButtonHit, 1, narrowed, {}},
        {uint8_t(rt::Up | rt::Over | rt::Down | rt::Hit), kButtonLabel, 2, {}, {}},
    };
    return b;
}

rt::EditTextDef titleField() {
    rt::EditTextDef f;
    f.box = {-2, -2, 286.95, 25.6};
    f.font = ids::kFontBalloonXBd;
    f.size = 20;
    f.color = rt::rgb(0x60312b);
    f.align = rt::TextAlign::Center;
    f.leading = 2;
    f.initialText = "Foto al Vuelo";
    return f;
}

// Two lines, each centred on the stage's middle (x 68 in the text, which stands at x 92).
rt::TextDef creditText() {
    const rt::RGBA ink = rt::rgb(0x4a2a20);
    return rt::TextDef{{4, 2, 132, 25},
                       {{ids::kFontBusorama, 10, ink, {4.8, 10}, "un juego de Lumicantos"},
                        {ids::kFontBusorama, 10, ink, {51.45, 23}, "\xc2\xa9 2013"}}};
}

}  // namespace

void addTitleScreen(rt::Movie& m) {
    define(m, kTitleField, titleField());
    defineBarFaces(m, kButtonUp, kButtonOver, kButtonDown, kButtonHit);
    define(m, kButtonLabel, buttonLabel());
    define(m, kStartButton, startButton());
    define(m, kCreditText, creditText());

    TimelineWriter tl(m.mainTimeline);
    tl.place(kTitleFrame, kTitleDepth, kTitleField, rt::Matrix::at(19, 116.2));
    tl.place(kTitleFrame, kButtonDepth, kStartButton, rt::Matrix::at(160, 347.15), "empezarjuego");
    tl.place(kTitleFrame, kCreditDepth, kCreditText, rt::Matrix::at(92, 419.6));
}

}  // namespace movie::startup
