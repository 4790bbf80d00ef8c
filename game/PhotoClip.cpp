// The photo clip and the judging of each photograph.
#include "game/MainTimeline.h"
#include "game/SymbolClasses.h"
#include "runtime/Player.h"

namespace morvenda_fla {

namespace {
// The game, reached through the clip's root as the script does; null when off the stage.
Ref<MainTimeline> game(rt::MovieClip& clip) {
    rt::MovieClip* r = clip.root();
    if (!r) throw rt::NullReferenceError();
    return rt::as<MainTimeline>(r->shared_from_this());
}
// Where the frozen subject's moving child stands, read afresh at every use.
double judged(MainTimeline& game) { return rt::as<rt::MovieClip>(game.personaje->field("movimiento"))->x(); }

// The judged x of the subject's child: a hit inside the window -220 < X < -150 (stage x 135 to 205 for a
// subject at x 355), and within it the centre zone -195 < X < -175 (stage x 160 to 180).
constexpr double kWindowFrom = -220, kWindowTo = -150;
constexpr double kCentreFrom = -195, kCentreTo = -175;
// What a hit adds to the score on top of the bonus left: more in the centre zone.
constexpr double kHitPoints = 2000, kCentrePoints = 5000;
// Where the markers show, centred on the photo clip's window.
constexpr double kMarkerX = 170, kMarkerY = 230;
// The level after the last one, reached by the level-7 hit, and the miss that ends the game.
constexpr double kPastLastLevel = 8, kLastMiss = 4;
}  // namespace

sprite127_78::sprite127_78() {
    addFrameScript({{0, [this] { frame1(); }}, {23, [this] { frame24(); }}});
}

void sprite127_78::frame1() { stop(); }

// Hit when -220 < X < -150; within it the centre zone -195 < X < -175 scores 5000 instead of 2000.
// Every comparison with a non-number is false, so a position that is not a number misses. The game is
// reached once: nothing the script does takes the photo clip off the stage.
void sprite127_78::frame24() {
    stop();
    const Ref<MainTimeline> held = game(*this);
    MainTimeline& g = *held;
    if (judged(g) > kWindowFrom && judged(g) < kWindowTo) {
        g.nivel = g.nivel + 1;
        g.circulo->set_x(kMarkerX);
        g.circulo->set_y(kMarkerY);
        rt::clearInterval(g.intervalo);
        if (g.nivel < kPastLastLevel) {
            g.siguiente->set_x(kButtonX);
            g.siguiente->set_y(kButtonY);
            if (judged(g) > kWindowFrom && judged(g) <= kCentreFrom) {
                g.puntos = g.puntos + g.bonifica + kHitPoints;
                g.sumapuntos();
            }
            if (judged(g) > kCentreFrom && judged(g) < kCentreTo) {
                g.puntos = g.puntos + g.bonifica + kCentrePoints;
                g.sumapuntos();
            }
            if (judged(g) >= kCentreTo && judged(g) < kWindowTo) {
                g.puntos = g.puntos + g.bonifica + kHitPoints;
                g.sumapuntos();
            }
        } else {
            g.reiniciar2->set_x(kButtonX);
            g.reiniciar2->set_y(kButtonY);
        }
    } else {
        g.fallos = g.fallos + 1;
        g.vida->gotoAndStop(g.fallos + 1);
        g.equis->set_x(kMarkerX);
        g.equis->set_y(kMarkerY);
        if (g.fallos < kLastMiss) {
            g.nuevafoto->set_x(kButtonX);
            g.nuevafoto->set_y(kButtonY);
        } else {
            g.reiniciar1->set_x(kButtonX);
            g.reiniciar1->set_y(kButtonY);
        }
    }
}

}  // namespace morvenda_fla
