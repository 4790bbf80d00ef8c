/*
 * Sets up the document class. Its constructor links each stage instance name to its member and
 * hooks four frame scripts, and those scripts drive the start-up sequence. Frame 1 stops and
 * checks the loading progress on every frame until it is done, then plays on to frame 300, where
 * the start button waits. That button's click moves to frame 301, which resets score, level and
 * misses, starts level 1 and attaches every game button's click handler.
 */
#include "game/MainTimeline.h"

#include "runtime/Player.h"

namespace morvenda_fla {

using rt::Listener;

// The numbers start as NaN, not 0; frame301 gives puntos, nivel and fallos their values before it
// attaches the handlers that read them, and generarnivel sets bonifica.
MainTimeline::MainTimeline()
    : nivel(rt::NaN),
      fallos(rt::NaN),
      personaje(nullptr),
      escenario(nullptr),
      puntos(rt::NaN),
      bonifica(rt::NaN),
      intervalo() {
    // Each pair ties a name to the member it fills, so a member's name here must match its
    // instance's name on the stage.
    registerFields({
        {"cajan_bonifica", cajan_bonifica},
        {"reiniciar1", reiniciar1},
        {"reiniciar", reiniciar},
        {"avion2", avion2},
        {"avion3", avion3},
        {"paramusica", paramusica},
        {"vida", vida},
        {"cajan_puntos", cajan_puntos},
        {"sabana", sabana},
        {"colisionador", colisionador},
        {"animal", animal},
        {"cielo", cielo},
        {"foto", foto},
        {"circulo", circulo},
        {"empezarjuego", empezarjuego},
        {"musica1", musica1},
        {"musica2", musica2},
        {"coche1", coche1},
        {"siguiente", siguiente},
        {"nuevafoto", nuevafoto},
        {"musica3", musica3},
        {"coche2", coche2},
        {"musica4", musica4},
        {"reiniciar2", reiniciar2},
        {"hacerfoto", hacerfoto},
        {"equis", equis},
        {"coche3", coche3},
        {"avion1", avion1},
        {"carretera", carretera},
    });
    // Script indices count from 0: indices 0, 137, 299 and 300 carry the scripts of frames 1, 138,
    // 300 and 301.
    addFrameScript({{0, [this] { frame1(); }},
                    {137, [this] { frame138(); }},
                    {299, [this] { frame300(); }},
                    {300, [this] { frame301(); }}});
}

// Call this after every change to puntos, because the field does not follow the value by itself.
void MainTimeline::sumapuntos() { cajan_puntos->set_text(rt::numberToString(puntos)); }

// ---- Start-up --------------------------------------------------------------------------------------

void MainTimeline::frame1() {
    stop();
    // loading removes this listener with a second Listener::of value, so both calls must name the
    // same object and method.
    addEventListener(rt::Event::ENTER_FRAME, Listener::of(this, &MainTimeline::loading));
}

// Waits on frame 1 until the whole movie has arrived, then plays the logo.
void MainTimeline::loading(rt::Event&) {
    double loaded = stage()->loaderInfo()->bytesLoaded;
    double total = stage()->loaderInfo()->bytesTotal;
    // Equal counts pass, so a movie whose loaded bytes already match its total plays on the first
    // tick.
    if (loaded >= total) {
        removeEventListener(rt::Event::ENTER_FRAME, Listener::of(this, &MainTimeline::loading));
        play();
    }
}

// The script does nothing, and the timeline plays straight through frame 138.
void MainTimeline::frame138() {}

void MainTimeline::frame300() {
    stop();
    // The start button gets its listener only here, so it answers clicks only once the timeline
    // has stopped on frame 300.
    empezarjuego->addEventListener(rt::MouseEvent::CLICK, Listener::of(this, &MainTimeline::empezadorjuego));
}

void MainTimeline::empezadorjuego(rt::MouseEvent&) { nextFrame(); }

// ---- The game screen's set-up ----------------------------------------------------------------------

void MainTimeline::frame301() {
    stop();
    puntos = 0;
    sumapuntos();
    nivel = 1;
    fallos = 0;
    // This comes after nivel is set to 1, because generarnivel picks the subject and the scene by
    // nivel.
    generarnivel();
    const char* click = rt::MouseEvent::CLICK;
    hacerfoto->addEventListener(click, Listener::of(this, &MainTimeline::morvendar));
    nuevafoto->addEventListener(click, Listener::of(this, &MainTimeline::reintentar));
    siguiente->addEventListener(click, Listener::of(this, &MainTimeline::siguientenivel));
    // The three restart buttons share one handler.
    reiniciar->addEventListener(click, Listener::of(this, &MainTimeline::reiniciador));
    reiniciar1->addEventListener(click, Listener::of(this, &MainTimeline::reiniciador));
    reiniciar2->addEventListener(click, Listener::of(this, &MainTimeline::reiniciador));
    musica1->addEventListener(click, Listener::of(this, &MainTimeline::music1));
    musica2->addEventListener(click, Listener::of(this, &MainTimeline::music2));
    musica3->addEventListener(click, Listener::of(this, &MainTimeline::music3));
    musica4->addEventListener(click, Listener::of(this, &MainTimeline::music4));
    paramusica->addEventListener(click, Listener::of(this, &MainTimeline::musicstop));
}

}  // namespace morvenda_fla
