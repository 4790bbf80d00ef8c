#pragma once
// Pieces shared by the game screen and the clips of its bottom bar: the round button's disc and the
// tints of its pressed states, and small builders for texts and buttons.
#include <optional>
#include <string>
#include <vector>

#include "movie/Characters.h"
#include "runtime/Movie.h"

namespace movie::screen {

// The round button's disc, shared by the music buttons, the restart button and the speaker icons.
constexpr rt::CharacterId kRoundDisc = 1001;

// Pressed states repaint every part of a round button in one colour, each part keeping its alpha.
constexpr rt::ColorTransform paintedAs(uint32_t hex) {
    return {0, 0, 0, 256, int16_t((hex >> 16) & 0xff), int16_t((hex >> 8) & 0xff), int16_t(hex & 0xff), 0};
}
inline constexpr rt::ColorTransform kOverPaint = paintedAs(0xf3f321);  // yellow (243, 243, 33)
inline constexpr rt::ColorTransform kDownPaint = paintedAs(0xe88b0f);  // orange (232, 139, 15)

// Defines the round disc once, whichever part of the movie asks first.
void ensureRoundDisc(rt::Movie& m);

// One line of static text starting on its baseline at (x, y); `bounds` is the area its glyphs cover,
// used for hit tests and extents.
rt::TextRun run(rt::CharacterId font, double size, rt::RGBA color, double x, double y, std::string text);
rt::TextDef staticText(std::vector<rt::TextRun> runs, rt::Rect bounds);

// A drawing that a button shows in some of its states, at a position inside the button.
struct ButtonLayer {
    rt::CharacterId character = 0;
    rt::Matrix matrix{};
};

// A round button: the disc with its drawings on top. Up and hit show them as drawn, over paints them
// yellow, down paints them orange and moves them 1 px right and down. `hitOnDisc` replaces the drawings
// on the disc in the hit state when given (the disc itself is always part of it). The disc stands at
// depth 2 and the drawings above it, so a caller may add a record behind the disc at depth 1.
rt::ButtonDef roundButton(const std::vector<ButtonLayer>& onDisc,
                          std::optional<std::vector<ButtonLayer>> hitOnDisc = std::nullopt);

// The game screen's own characters, by kind; addGameScreen calls them before it writes main frame 301.
void addScreenButtons(rt::Movie& m);  // bar, result and round buttons
void addScreenDecor(rt::Movie& m);    // band, film strip, markers, side panel, labels, fields, title

}  // namespace movie::screen
