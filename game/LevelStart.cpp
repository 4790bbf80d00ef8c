// The level table and the time bonus.
#include "game/MainTimeline.h"
#include "runtime/Player.h"

namespace morvenda_fla {

void MainTimeline::generarnivel() {
    hacerfoto->set_x(160);
    hacerfoto->set_y(320);
    bonifica = 5000;
    intervalo = rt::setInterval([this] { intervalador(); }, 100);

    // Seven separate tests, each reading the level afresh; at most one matches.
    struct Row {
        int level;
        Ref<MovieClip> MainTimeline::*subject;
        Ref<MovieClip> MainTimeline::*scene;
        double subjectY;
    };
    static const Row table[] = {
        {1, &MainTimeline::animal, &MainTimeline::sabana, 200},
        {2, &MainTimeline::coche1, &MainTimeline::carretera, 210},
        {3, &MainTimeline::coche2, &MainTimeline::carretera, 210},
        {4, &MainTimeline::coche3, &MainTimeline::carretera, 210},
        {5, &MainTimeline::avion1, &MainTimeline::cielo, 200},
        {6, &MainTimeline::avion2, &MainTimeline::cielo, 200},
        {7, &MainTimeline::avion3, &MainTimeline::cielo, 200},
    };
    for (const Row& row : table) {
        if (nivel != row.level) continue;
        personaje = this->*row.subject;
        escenario = this->*row.scene;
        escenario->set_x(160);
        escenario->set_y(200);
        personaje->set_x(355);
        personaje->set_y(row.subjectY);
        personaje->gotoAndPlay(2);
        rt::as<MovieClip>(personaje->field("movimiento"))->gotoAndPlay(1);
    }
}

// One tick of the countdown: 50 less, never below 0, shown in the bonus field.
void MainTimeline::intervalador() {
    double t = bonifica - 50;
    if (t < 0) t = 0;
    bonifica = t;
    cajan_bonifica->set_text(rt::numberToString(bonifica));
}

}  // namespace morvenda_fla
