// The level table and the time bonus.
#include "game/MainTimeline.h"
#include "runtime/Player.h"

namespace morvenda_fla {

namespace {
// The time bonus starts at 5000 with each level and loses 50 every 100 ms, down to 0.
constexpr double kStartBonus = 5000, kBonusStep = 50;
constexpr double kBonusTickMs = 100;
// The cars drive 10 px lower than the rider and the aircraft.
constexpr double kCarY = kSubjectY + 10;
}  // namespace

void MainTimeline::generarnivel() {
    hacerfoto->set_x(kButtonX);
    hacerfoto->set_y(kButtonY);
    bonifica = kStartBonus;
    intervalo = rt::setInterval([this] { intervalador(); }, kBonusTickMs);

    // Seven separate tests, each reading the level afresh; at most one matches.
    struct Row {
        int level;
        Ref<MovieClip> MainTimeline::*subject;
        Ref<MovieClip> MainTimeline::*scene;
        double subjectY;
    };
    static const Row table[] = {
        {1, &MainTimeline::animal, &MainTimeline::sabana, kSubjectY},
        {2, &MainTimeline::coche1, &MainTimeline::carretera, kCarY},
        {3, &MainTimeline::coche2, &MainTimeline::carretera, kCarY},
        {4, &MainTimeline::coche3, &MainTimeline::carretera, kCarY},
        {5, &MainTimeline::avion1, &MainTimeline::cielo, kSubjectY},
        {6, &MainTimeline::avion2, &MainTimeline::cielo, kSubjectY},
        {7, &MainTimeline::avion3, &MainTimeline::cielo, kSubjectY},
    };
    for (const Row& row : table) {
        if (nivel != row.level) continue;
        personaje = this->*row.subject;
        escenario = this->*row.scene;
        escenario->set_x(kSceneX);
        escenario->set_y(kSceneY);
        personaje->set_x(kSubjectStartX);
        personaje->set_y(row.subjectY);
        personaje->gotoAndPlay(2);
        rt::as<MovieClip>(personaje->field("movimiento"))->gotoAndPlay(1);
    }
}

// One tick of the countdown: 50 less, never below 0, shown in the bonus field.
void MainTimeline::intervalador() {
    double t = bonifica - kBonusStep;
    if (t < 0) t = 0;
    bonifica = t;
    cajan_bonifica->set_text(rt::numberToString(bonifica));
}

}  // namespace morvenda_fla
