#pragma once
// The document class: bound to the main timeline, it holds every piece of game state, every reference to
// an object of the game screen and every handler.
#include "runtime/Events.h"
#include "runtime/MovieClip.h"
#include "runtime/Ref.h"
#include "runtime/SimpleButton.h"
#include "runtime/TextField.h"
#include "runtime/Value.h"

namespace morvenda_fla {

using rt::MovieClip;
using rt::Ref;
using rt::SimpleButton;
using rt::TextField;

// Where the handlers put things on the 320 x 480 stage. Every bar and result button is shown on the
// shutter's spot; hiding sets one coordinate to one of the two off-stage values, either of which puts
// the whole object outside the stage.
constexpr double kButtonX = 160, kButtonY = 320;  // the shutter's spot
constexpr double kOffStage = -100;
constexpr double kFarOffStage = -1000;
// A subject starts just beyond the right edge and crosses to the left; its scene stands in the middle
// of the stage's upper part.
constexpr double kSubjectStartX = 355, kSubjectY = 200;
constexpr double kSceneX = 160, kSceneY = 200;

class MainTimeline : public MovieClip {
  public:
    MainTimeline();

    // Stage instances, filled by the timeline when a frame places them.
    Ref<TextField> cajan_bonifica;
    Ref<SimpleButton> reiniciar1;
    Ref<SimpleButton> reiniciar;
    Ref<MovieClip> avion2;
    Ref<MovieClip> avion3;
    Ref<MovieClip> paramusica;
    Ref<MovieClip> vida;
    Ref<TextField> cajan_puntos;
    Ref<MovieClip> sabana;
    Ref<SimpleButton> colisionador;
    Ref<MovieClip> animal;
    Ref<MovieClip> cielo;
    Ref<MovieClip> foto;
    Ref<SimpleButton> circulo;
    Ref<SimpleButton> empezarjuego;
    Ref<SimpleButton> musica1;
    Ref<SimpleButton> musica2;
    Ref<MovieClip> coche1;
    Ref<SimpleButton> siguiente;
    Ref<SimpleButton> nuevafoto;
    Ref<SimpleButton> musica3;
    Ref<MovieClip> coche2;
    Ref<SimpleButton> musica4;
    Ref<SimpleButton> reiniciar2;
    Ref<SimpleButton> hacerfoto;
    Ref<SimpleButton> equis;
    Ref<MovieClip> coche3;
    Ref<MovieClip> avion1;
    Ref<MovieClip> carretera;

    // Game state.
    double nivel;              // level: 1 to 7 in play, 8 after the level-7 hit
    double fallos;             // misses in this game: 0 to 4
    Ref<MovieClip> personaje;  // the current subject clip
    Ref<MovieClip> escenario;  // the current scene clip
    double puntos;             // the score
    double bonifica;           // the time bonus: a multiple of 50 from 5000 down to 0
    rt::Value intervalo;       // id of the newest bonus countdown

    void loading(rt::Event& e);
    void empezadorjuego(rt::MouseEvent& e);
    void sumapuntos();
    void intervalador();
    void generarnivel();
    void morvendar(rt::MouseEvent& e);
    void reintentar(rt::MouseEvent& e);
    void siguientenivel(rt::MouseEvent& e);
    void reiniciador(rt::MouseEvent& e);
    void music1(rt::MouseEvent& e);
    void music2(rt::MouseEvent& e);
    void music3(rt::MouseEvent& e);
    void music4(rt::MouseEvent& e);
    void musicstop(rt::MouseEvent& e);
    void frame1();
    void frame138();
    void frame300();
    void frame301();

  private:
    // What every music handler does: silence everything, then send the music clip to `frame`.
    void chooseMusic(int frame);
};

}  // namespace morvenda_fla
