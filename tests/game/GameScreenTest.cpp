// The game screen's set-up, the level start and the time bonus, with the real movie.
#include "Harness.h"

using namespace harness;

namespace {

TEST(GameScreen, SetUpStartsLevelOne) {
    Game g;
    g.startGame();
    auto& m = g.main();
    EXPECT_EQ(m.cajan_puntos->text(), "0");
    EXPECT_EQ(m.cajan_bonifica->text(), "");
    EXPECT_EQ(m.nivel, 1);
    EXPECT_EQ(m.fallos, 0);
    EXPECT_EQ(m.puntos, 0);
    EXPECT_EQ(m.bonifica, 5000);
    EXPECT_EQ(m.hacerfoto->x(), 160);
    EXPECT_EQ(m.hacerfoto->y(), 320);
    EXPECT_EQ(m.personaje, m.animal);
    EXPECT_EQ(m.escenario, m.sabana);
    EXPECT_EQ(m.animal->currentFrame(), 2);
    EXPECT_TRUE(m.animal->isPlaying());
    for (auto* other : {&m.coche1, &m.coche2, &m.coche3, &m.avion1, &m.avion2, &m.avion3}) {
        EXPECT_EQ((*other)->currentFrame(), 1);
        EXPECT_FALSE((*other)->isPlaying());
        EXPECT_GT((*other)->y(), 480) << "waits below the stage";
    }
    for (auto* b : {&m.nuevafoto, &m.siguiente, &m.reiniciar1, &m.reiniciar2, &m.circulo, &m.equis})
        EXPECT_FALSE(onStage(*b));
    EXPECT_EQ(m.foto->currentFrame(), 1);
    EXPECT_EQ(m.vida->currentFrame(), 1);
    EXPECT_EQ(m.paramusica->currentFrame(), 1);
    const char* click = rt::MouseEvent::CLICK;
    for (rt::DisplayObject* o : {(rt::DisplayObject*)m.hacerfoto.get(), (rt::DisplayObject*)m.nuevafoto.get(),
                                 (rt::DisplayObject*)m.siguiente.get(), (rt::DisplayObject*)m.reiniciar.get(),
                                 (rt::DisplayObject*)m.reiniciar1.get(),
                                 (rt::DisplayObject*)m.reiniciar2.get(), (rt::DisplayObject*)m.musica1.get(),
                                 (rt::DisplayObject*)m.musica2.get(), (rt::DisplayObject*)m.musica3.get(),
                                 (rt::DisplayObject*)m.musica4.get(), (rt::DisplayObject*)m.paramusica.get()})
        EXPECT_TRUE(o->hasEventListener(click)) << o->name();
}

// Nothing shows for the first two steps, so the first 50-point tick lands on the third step after
// the start; after that, one tick comes every three steps.
TEST(GameScreen, BonusCountsDownEveryThirdStepToZero) {
    Game g;
    g.startGame();
    auto& m = g.main();
    g.step(2);
    EXPECT_EQ(m.cajan_bonifica->text(), "");
    g.step(1);
    EXPECT_EQ(m.cajan_bonifica->text(), "4950");
    g.step(3);
    EXPECT_EQ(m.cajan_bonifica->text(), "4900");
    // 98 more ticks of 50 take the bonus from 4900 to 0, since 4900 / 50 = 98.
    g.step(3 * 98);
    EXPECT_EQ(m.cajan_bonifica->text(), "0");
    EXPECT_EQ(m.bonifica, 0);
    // Thirty more steps show the bonus stays at zero even though one countdown interval is still
    // running.
    g.step(30);
    EXPECT_EQ(m.bonifica, 0);
    EXPECT_EQ(g.player.intervals().running(), 1u);
}

TEST(GameScreen, ASecondLevelStartWithoutAStopRunsTwoCountdowns) {
    Game g;
    g.startGame();
    auto& m = g.main();
    // generarnivel runs a second time while the first countdown is still active, so a second
    // interval starts beside it.
    g.player.runEntry([&] { m.generarnivel(); });
    g.step(3);
    // Both ticks fall on the same third step, taking 2 × 50 off the 5000.
    EXPECT_EQ(m.bonifica, 4900) << "both countdowns tick in the same step";
    EXPECT_EQ(g.player.intervals().running(), 2u);
}

TEST(GameScreen, TheRiderCrossesInALoopAndFrame80IsNeverDrawn) {
    Game g;
    g.startGame();
    struct Row {
        int frame;
        double x;
    };
    // Each row pairs a subject frame with the x of its moving child, as it stands after that frame
    // is entered.
    const Row rows[] = {{3, -9.60},    {24, -110.50}, {31, -144.15}, {32, -148.95},
                        {33, -153.75}, {38, -177.75}, {41, -192.20}, {42, -197.00},
                        {46, -216.20}, {47, -221.00}, {48, -225.80}, {79, -374.75}};
    int stepsTaken = 0;
    for (auto& r : rows) {
        // The subject shows frame 2 right after the start, so frame f is reached f − 2 steps in;
        // only the steps not yet taken are run, e.g. 1 step for frame 3, then 21 more for frame
        // 24.
        g.step(r.frame - 2 - stepsTaken);
        stepsTaken = r.frame - 2;
        EXPECT_EQ(g.subject().currentFrame(), r.frame);
        EXPECT_DOUBLE_EQ(g.movimiento().x(), r.x) << "frame " << r.frame;
    }
    g.step(1);  // frame 80 is entered and sent back to 2 before drawing
    EXPECT_EQ(g.subject().currentFrame(), 2);
    // Back on frame 2, the child stands at −4.80 again.
    EXPECT_DOUBLE_EQ(g.movimiento().x(), -4.80);
}

TEST(GameScreen, TapsWhereNobodyListensDoNothing) {
    Game g;
    g.startGame();
    auto& m = g.main();
    // None of these points has a listener, so none of the taps should change anything.
    for (rt::Point p : {rt::Point{170, 200}, rt::Point{10, 10}, rt::Point{160, 70}, rt::Point{210, 430}})
        g.tap(p);
    EXPECT_EQ(m.hacerfoto->x(), 160);
    EXPECT_EQ(m.foto->currentFrame(), 1);
    EXPECT_TRUE(g.subject().isPlaying());
    // The shutter is still the object hit at kShutter, so it was neither moved nor covered.
    EXPECT_EQ(g.player.targetAt(kShutter), m.hacerfoto.get());
}

}  // namespace
