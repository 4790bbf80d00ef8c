// The shutter, the judging of each photograph, the new try, the next level, the restart and the lives.
#include "Harness.h"

using namespace harness;

namespace {

TEST(Shot, JudgedBoundsAsATable) {
    // The subject's moving child is put at X after the tap, while the photo clip runs.
    struct Case {
        double x;
        bool hit;
        double added;  // over the bonus left
    };
    const Case cases[] = {{-220, false, 0},      {-219.95, true, 2000}, {-195, true, 2000},
                          {-194.95, true, 5000}, {-175.05, true, 5000}, {-175, true, 2000},
                          {-150.05, true, 2000}, {-150, false, 0}};
    for (auto& c : cases) {
        Game g;
        g.startGame();
        auto& m = g.main();
        g.tap(kShutter);
        g.movimiento().set_x(c.x);
        g.step(21);
        EXPECT_EQ(m.foto->currentFrame(), 23);
        // The bonus is read before the judging step so that the check further down can confirm the
        // countdown never rose.
        double bonusBefore = m.bonifica;
        g.step(1);
        EXPECT_EQ(m.foto->currentFrame(), 24);
        // A tick due in the judging step is counted first: the bonus added is the one left after it.
        EXPECT_EQ(m.nivel, c.hit ? 2 : 1) << c.x;
        EXPECT_EQ(m.fallos, c.hit ? 0 : 1) << c.x;
        // On a hit the points are the bonus left after that step's tick plus the case's amount; a
        // miss leaves them at 0.
        EXPECT_EQ(m.puntos, c.hit ? m.bonifica + c.added : 0) << c.x;
        EXPECT_LE(m.bonifica, bonusBefore);
        // Exactly one mark shows: circulo on a hit, equis on a miss.
        EXPECT_EQ(onStage(m.circulo), c.hit);
        EXPECT_EQ(onStage(m.equis), !c.hit);
    }
}

// The same bands seen through the rider's frames. shootAt shoots with the subject on the given
// frame: 33 to 46 hit, 38 to 41 add 5000, and 32 and 47 miss.
TEST(Shot, TheRiderFramesNextToTheBounds) {
    struct Case {
        int frame;
        bool hit;
        double added;
    };
    const Case cases[] = {{32, false, 0},   {33, true, 2000}, {37, true, 2000}, {38, true, 5000},
                          {41, true, 5000}, {42, true, 2000}, {46, true, 2000}, {47, false, 0}};
    for (auto& c : cases) {
        Game g;
        g.startGame();
        auto& m = g.main();
        g.shootAt(c.frame);
        EXPECT_EQ(m.nivel, c.hit ? 2 : 1) << "frame " << c.frame;
        // The score box shows the same sum, formatted by rt::numberToString.
        EXPECT_EQ(m.cajan_puntos->text(), rt::numberToString(c.hit ? m.bonifica + c.added : 0));
    }
}

TEST(Shot, TimingOfOneShot) {
    Game g;
    g.startGame();
    auto& m = g.main();
    g.step(40);  // rider on frame 42
    g.tap(kShutter);
    // The tap moves hacerfoto to (-100, 320), away from its x of 160, so the second tap at
    // kShutter finds no button there; the photo clip is on frame 2 and the shutter sounds once.
    EXPECT_EQ(m.hacerfoto->x(), -100);
    EXPECT_EQ(m.hacerfoto->y(), 320);
    EXPECT_EQ(m.foto->currentFrame(), 2);
    EXPECT_EQ(g.soundLog(), std::vector<std::string>{"shutter"});
    double shown = m.bonifica;
    g.tap(kShutter);  // nothing is there any more
    EXPECT_EQ(m.foto->currentFrame(), 2);
    g.step(21);
    EXPECT_EQ(m.nivel, 1) << "not judged before the 22nd step";
    EXPECT_EQ(g.subject().currentFrame(), 42) << "frozen";
    g.step(1);
    EXPECT_EQ(m.nivel, 2);
    // Either 350 or 400 is accepted as lost from the bonus over the 22 steps between the tap and
    // the judgement.
    EXPECT_TRUE(shown - m.bonifica == 350 || shown - m.bonifica == 400);
    double stopped = m.bonifica;
    g.step(30);
    EXPECT_EQ(m.bonifica, stopped) << "a hit stops the countdown";
    // After a hit no interval is left running.
    EXPECT_EQ(g.player.intervals().running(), 0u);
}

// Shooting at frame 10 always misses. Over the four misses, vida goes to frames 2, 3, 4 and 4, and
// the icons drop from 3 to 2, 1, 0 and 0. nuevafoto is offered after each of the first three
// misses and reiniciar1 after the fourth.
TEST(Shot, FourMissesEndTheGameAndARestartBringsThreeIcons) {
    Game g;
    g.startGame();
    auto& m = g.main();
    const int iconsAfter[] = {2, 1, 0, 0};
    for (int miss = 1; miss <= 4; ++miss) {
        g.shootAt(10);
        EXPECT_EQ(m.fallos, miss);
        EXPECT_EQ(m.vida->currentFrame(), std::min(miss + 1, 4));
        EXPECT_EQ(m.vida->numChildren(), iconsAfter[miss - 1]);
        EXPECT_EQ(onStage(m.nuevafoto), miss < 4);
        EXPECT_EQ(onStage(m.reiniciar1), miss == 4);
        if (miss < 4) {
            // Taking a new photo puts the subject back at (355, 200).
            g.tap(kShutter);  // nuevafoto
            EXPECT_EQ(g.subject().x(), 355);
            EXPECT_EQ(g.subject().y(), 200);
        }
    }
    EXPECT_EQ(g.player.intervals().running(), 1u) << "misses leave the countdown running";
    auto leftIconBefore = m.vida->numChildren();
    EXPECT_EQ(leftIconBefore, 0);
    g.tap(kShutter);  // reiniciar1
    EXPECT_EQ(m.fallos, 0);
    EXPECT_EQ(m.nivel, 1);
    EXPECT_EQ(m.vida->currentFrame(), 1);
    ASSERT_EQ(m.vida->numChildren(), 3);
    // A restart brings back three icons with the left one at x -0.05, moves reiniciar1 to y -1000,
    // clears the score and keeps a single countdown.
    EXPECT_DOUBLE_EQ(m.vida->children()[0]->x(), -0.05) << "the left icon back in its place";
    EXPECT_EQ(m.reiniciar1->y(), -1000);
    EXPECT_EQ(m.cajan_puntos->text(), "0");
    EXPECT_EQ(g.player.intervals().running(), 1u);
}

// Five restarts in a row must not stack intervals: exactly one runs, and three steps later the
// bonus reads 4950, as after a single start.
TEST(Shot, RestartsInARowLeaveOneCountdown) {
    Game g;
    g.startGame();
    auto& m = g.main();
    for (int i = 0; i < 5; ++i) g.tap(kRestart);
    EXPECT_EQ(g.player.intervals().running(), 1u);
    g.step(3);
    EXPECT_EQ(m.bonifica, 4950);
}

// A restart five steps into the photo clip puts foto back on frame 1 and stops it, so the next 40
// steps bring no judgement, no lost life and no equis, and the button returns to x 160.
TEST(Shot, ARestartDuringAShotStopsThatPhotograph) {
    Game g;
    g.startGame();
    auto& m = g.main();
    g.step(30);
    g.tap(kShutter);
    g.step(5);
    g.tap(kRestart);
    EXPECT_EQ(m.foto->currentFrame(), 1) << "the camera is ready again";
    EXPECT_FALSE(m.foto->isPlaying());
    g.step(40);
    EXPECT_EQ(m.fallos, 0) << "no judgement follows";
    EXPECT_EQ(m.vida->currentFrame(), 1);
    EXPECT_FALSE(onStage(m.equis));
    EXPECT_EQ(m.hacerfoto->x(), 160);
}

}  // namespace
