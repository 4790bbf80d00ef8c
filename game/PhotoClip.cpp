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
}  // namespace

sprite127_78::sprite127_78() {
    addFrameScript({{0, [this] { frame1(); }}, {23, [this] { frame24(); }}});
}

void sprite127_78::frame1() { stop(); }

// Hit when -220 < X < -150; within it the centre zone -195 < X < -175 scores 5000 instead of 2000.
// Every comparison with a non-number is false, so a position that is not a number misses.
void sprite127_78::frame24() {
    stop();
    if (judged(*this) > -220 && judged(*this) < -150) {
        game(*this)->nivel = game(*this)->nivel + 1;
        game(*this)->circulo->set_x(170);
        game(*this)->circulo->set_y(230);
        rt::clearInterval(game(*this)->intervalo);
        if (game(*this)->nivel < 8) {
            game(*this)->siguiente->set_x(160);
            game(*this)->siguiente->set_y(320);
            if (judged(*this) > -220 && judged(*this) <= -195) {
                game(*this)->puntos = game(*this)->puntos + game(*this)->bonifica + 2000;
                game(*this)->sumapuntos();
            }
            if (judged(*this) > -195 && judged(*this) < -175) {
                game(*this)->puntos = game(*this)->puntos + game(*this)->bonifica + 5000;
                game(*this)->sumapuntos();
            }
            if (judged(*this) >= -175 && judged(*this) < -150) {
                game(*this)->puntos = game(*this)->puntos + game(*this)->bonifica + 2000;
                game(*this)->sumapuntos();
            }
        } else {
            game(*this)->reiniciar2->set_x(160);
            game(*this)->reiniciar2->set_y(320);
        }
    } else {
        game(*this)->fallos = game(*this)->fallos + 1;
        game(*this)->vida->gotoAndStop(game(*this)->fallos + 1);
        game(*this)->equis->set_x(170);
        game(*this)->equis->set_y(230);
        if (game(*this)->fallos < 4) {
            game(*this)->nuevafoto->set_x(160);
            game(*this)->nuevafoto->set_y(320);
        } else {
            game(*this)->reiniciar1->set_x(160);
            game(*this)->reiniciar1->set_y(320);
        }
    }
}

}  // namespace morvenda_fla
