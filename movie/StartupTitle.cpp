// The title screen on main frame 300: the game's title on the shop's sign band, the start button and
// the studio's credit, over the camera-shop picture that the cross-fade has made opaque.
#include "movie/Ids.h"
#include "movie/StartupParts.h"

namespace movie::startup {
namespace {

// The start button is the game screen's bar button drawn at 0.46 of its width: a face with corners of
// radius 8 inside a 2 px white line, both narrowed with it.
constexpr double kBarLeft = -81, kBarTop = -11.55, kBarRight = 82, kBarBottom = 12.45, kBarRadius = 8;
constexpr double kButtonWidthScale = 0.46;

rt::ShapeDef barFace(rt::RGBA fill, bool outlined) {
    rt::ShapeRecord r;
    r.path = rt::Path::roundedRect(kBarLeft, kBarTop, kBarRight, kBarBottom, kBarRadius);
    r.fill = rt::Fill::solid(fill);
    if (outlined) r.stroke = rt::Stroke{2, rt::rgb(0xffffff), true};
    return rt::ShapeDef{{r}, {}, {}};
}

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
    m.characters[kTitleField] = titleField();
    m.characters[kButtonUp] = barFace(rt::rgb(0xffffff, 77), true);
    m.characters[kButtonOver] = barFace(rt::rgb(0xffffcc, 191), true);
    m.characters[kButtonDown] = barFace(rt::rgb(0xff9900), true);
    m.characters[kButtonHit] = barFace(rt::rgb(0x000000), false);
    m.characters[kButtonLabel] = buttonLabel();
    m.characters[kStartButton] = startButton();
    m.characters[kCreditText] = creditText();

    TimelineWriter tl(m.mainTimeline);
    tl.place(kTitleFrame, kTitleDepth, kTitleField, rt::Matrix::at(19, 116.2));
    tl.place(kTitleFrame, kButtonDepth, kStartButton, rt::Matrix::at(160, 347.15), "empezarjuego");
    tl.place(kTitleFrame, kCreditDepth, kCreditText, rt::Matrix::at(92, 419.6));
}

}  // namespace movie::startup
