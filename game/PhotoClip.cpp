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
double judged(rt::MovieClip& clip) {
    return rt::as<rt::MovieClip>(game(clip)->personaje->field("movimiento"))->x();
}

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
// Every comparison with a non-number is false, so a position that is not a number misses.
void sprite127_78::frame24() {
    stop();
    if (judged(*this) > kWindowFrom && judged(*this) < kWindowTo) {
        game(*this)->nivel = game(*this)->nivel + 1;
        game(*this)->circulo->set_x(kMarkerX);
        game(*this)->circulo->set_y(kMarkerY);
        rt::clearInterval(game(*this)->intervalo);
        if (game(*this)->nivel < kPastLastLevel) {
            game(*this)->siguiente->set_x(kButtonX);
            game(*this)->siguiente->set_y(kButtonY);
            if (judged(*this) > kWindowFrom && judged(*this) <= kCentreFrom) {
                game(*this)->puntos = game(*this)->puntos + game(*this)->bonifica + kHitPoints;
                game(*this)->sumapuntos();
            }
            if (judged(*this) > kCentreFrom && judged(*this) < kCentreTo) {
                game(*this)->puntos = game(*this)->puntos + game(*this)->bonifica + kCentrePoints;
                game(*this)->sumapuntos();
            }
            if (judged(*this) >= kCentreTo && judged(*this) < kWindowTo) {
                game(*this)->puntos = game(*this)->puntos + game(*this)->bonifica + kHitPoints;
                game(*this)->sumapuntos();
            }
        } else {
            game(*this)->reiniciar2->set_x(kButtonX);
            game(*this)->reiniciar2->set_y(kButtonY);
        }
    } else {
        game(*this)->fallos = game(*this)->fallos + 1;
        game(*this)->vida->gotoAndStop(game(*this)->fallos + 1);
        game(*this)->equis->set_x(kMarkerX);
        game(*this)->equis->set_y(kMarkerY);
        if (game(*this)->fallos < kLastMiss) {
            game(*this)->nuevafoto->set_x(kButtonX);
            game(*this)->nuevafoto->set_y(kButtonY);
        } else {
            game(*this)->reiniciar1->set_x(kButtonX);
            game(*this)->reiniciar1->set_y(kButtonY);
        }
    }
}

}  // namespace morvenda_fla
