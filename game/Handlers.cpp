// The shutter, the new try, the next level and the restart.
#include "game/MainTimeline.h"
#include "runtime/Player.h"

namespace morvenda_fla {

namespace {
Ref<MovieClip> movimientoOf(const Ref<MovieClip>& subject) {
    return rt::as<MovieClip>(subject->field("movimiento"));
}
}  // namespace

// Takes the photograph: freezes the subject where it stands and starts the photo animation.
void MainTimeline::morvendar(rt::MouseEvent&) {
    personaje->gotoAndStop(personaje->currentFrame());
    movimientoOf(personaje)->gotoAndStop(movimientoOf(personaje)->currentFrame());
    foto->gotoAndPlay(2);
    hacerfoto->set_x(kOffStage);
    hacerfoto->set_y(kButtonY);
}

// A new try at the same subject after a miss; the bonus countdown runs on.
void MainTimeline::reintentar(rt::MouseEvent&) {
    equis->set_x(kOffStage);
    nuevafoto->set_x(kOffStage);
    personaje->set_x(kSubjectStartX);
    personaje->set_y(kSubjectY);  // on every level, though the level start puts the cars 10 px lower
    personaje->gotoAndPlay(2);
    movimientoOf(personaje)->gotoAndPlay(1);
    hacerfoto->set_x(kButtonX);
    hacerfoto->set_y(kButtonY);
}

void MainTimeline::siguientenivel(rt::MouseEvent&) {
    rt::clearInterval(intervalo);
    circulo->set_x(kFarOffStage);
    personaje->set_x(kFarOffStage);
    escenario->set_y(kFarOffStage);
    siguiente->set_x(kFarOffStage);
    generarnivel();
}

// A new game at level 1, from any state.
void MainTimeline::reiniciador(rt::MouseEvent&) {
    nivel = 1;
    fallos = 0;
    puntos = 0;
    sumapuntos();
    vida->gotoAndStop(fallos + 1);
    circulo->set_x(kOffStage);
    equis->set_x(kOffStage);
    personaje->set_y(kFarOffStage);
    escenario->set_y(kFarOffStage);
    reiniciar1->set_y(kFarOffStage);
    reiniciar2->set_y(kFarOffStage);
    nuevafoto->set_x(kFarOffStage);
    siguiente->set_x(kFarOffStage);
    rt::clearInterval(intervalo);
    generarnivel();
    // A photograph still being taken belongs to the game just left: stop it, so that the new game does
    // not open with a miss judged on a subject nobody shot, and show the camera ready again.
    if (foto->isPlaying() && foto->currentFrame() >= 2 && foto->currentFrame() < foto->totalFrames())
        foto->gotoAndStop(1);
}

// ---- Music -----------------------------------------------------------------------------------------
// Each button silences everything and sends the music clip to one frame; the clip's frames start the
// tracks. Pressing the button of the frame shown leaves the clip playing on to the next track.

void MainTimeline::music1(rt::MouseEvent&) { chooseMusic(2); }
void MainTimeline::music2(rt::MouseEvent&) { chooseMusic(3); }
void MainTimeline::music3(rt::MouseEvent&) { chooseMusic(4); }
void MainTimeline::music4(rt::MouseEvent&) { chooseMusic(5); }
void MainTimeline::musicstop(rt::MouseEvent&) { chooseMusic(1); }

void MainTimeline::chooseMusic(int frame) {
    rt::SoundMixer::stopAll();
    paramusica->gotoAndPlay(frame);
}

}  // namespace morvenda_fla
