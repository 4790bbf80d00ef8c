/*
 * Builds the round buttons: ensureRoundDisc must define the shared disc before any button built
 * here is shown, and roundButton stacks that disc and its drawings once per group of states
 * through addLayers, tinting the over and down groups.
 */
#include "movie/ScreenParts.h"

namespace movie::screen {

void ensureRoundDisc(rt::Movie& m) {
    // Radius 13.75 to the middle of a 2 px line: 29.5 px across with the line.
    rt::ShapeDef disc;
    disc.records.push_back({rt::Path::circle(0.35, 0.35, 13.75), rt::Fill::solid(rt::rgb(0xffffff, 77)),
                            rt::Stroke{2, rt::rgb(0xffffff), true}, false});
    // try_emplace leaves an existing entry untouched, so later calls keep the first disc.
    m.characters.try_emplace(kRoundDisc, std::move(disc));
}

rt::TextRun run(rt::CharacterId font, double size, rt::RGBA color, double x, double y, std::string text) {
    return {font, size, color, {x, y}, std::move(text)};
}

rt::TextDef staticText(std::vector<rt::TextRun> runs, rt::Rect bounds) { return {bounds, std::move(runs)}; }

namespace {

void addLayers(rt::ButtonDef& b, uint8_t states, const std::vector<ButtonLayer>& layers, double shift,
               const rt::ColorTransform& paint) {
    // The shift goes into both offsets, so a shift of 1 moves a layer 1 px right and 1 px down.
    auto moved = [shift](rt::Matrix m) {
        m.tx += rt::toTwips(shift);
        m.ty += rt::toTwips(shift);
        return m;
    };
    b.records.push_back({states, kRoundDisc, 2, moved({}), paint});
    // Depths restart at 3 on each call; records of different states may share a depth.
    uint16_t depth = 3;
    for (const auto& l : layers) b.records.push_back({states, l.character, depth++, moved(l.matrix), paint});
}

}  // namespace

rt::ButtonDef roundButton(const std::vector<ButtonLayer>& onDisc,
                          std::optional<std::vector<ButtonLayer>> hitOnDisc) {
    rt::ButtonDef b;
    // Up and hit get separate records only when the hit drawings differ.
    if (hitOnDisc) {
        addLayers(b, rt::Up, onDisc, 0, {});
        addLayers(b, rt::Hit, *hitOnDisc, 0, {});
    } else {
        addLayers(b, rt::Up | rt::Hit, onDisc, 0, {});
    }
    addLayers(b, rt::Over, onDisc, 0, kOverPaint);
    addLayers(b, rt::Down, onDisc, 1, kDownPaint);
    return b;
}

}  // namespace movie::screen
