// All seven levels played through, with the score checked against the bonus arithmetic.
#include "Harness.h"

using namespace harness;

namespace {

// For each level: the subject, its scene, its height at the level start, and frames around its window.
struct Level {
    const char* subject;
    const char* scene;
    double y;
    // The hit window runs from firstHit to lastHit; missBefore and missAfter are the frames just
    // outside it.
    int missBefore, firstHit, centre, lastHit, missAfter;  // centre 0: the subject has no centre frame
};
const Level kLevels[] = {
    {"animal", "sabana", 200, 32, 33, 38, 46, 47},    {"coche1", "carretera", 210, 39, 40, 46, 57, 58},
    {"coche2", "carretera", 210, 22, 23, 26, 32, 33}, {"coche3", "carretera", 210, 28, 29, 31, 34, 35},
    {"avion1", "cielo", 200, 17, 18, 20, 24, 25},     {"avion2", "cielo", 200, 45, 46, 50, 56, 57},
    {"avion3", "cielo", 200, 6, 7, 0, 8, 9},
};

// Plays hits on the centre frame (or the first hit frame) up to `level`, checking the score.
void playTo(Game& g, int level) {
    auto& m = g.main();
    double expected = 0;
    for (int l = 1; l < level; ++l) {
        const Level& lv = kLevels[l - 1];
        // avion3 has no centre frame, so its first hit frame is used instead.
        g.shootAt(lv.centre ? lv.centre : lv.firstHit);
        ASSERT_EQ(m.nivel, l + 1);
        // The score read after the hit adds the bonus left plus 5000 for a centre shot, or 2000
        // when the shot was taken on firstHit.
        expected += m.bonifica + (lv.centre ? 5000 : 2000);
        EXPECT_EQ(m.puntos, expected);
        g.tap(kShutter);  // siguiente
    }
}

TEST(Levels, EachLevelPlacesItsSubjectAndScene) {
    Game g;
    g.startGame();
    auto& m = g.main();
    for (int l = 1; l <= 7; ++l) {
        const Level& lv = kLevels[l - 1];
        EXPECT_EQ(g.subject().name(), lv.subject);
        EXPECT_EQ(m.escenario->name(), lv.scene);
        EXPECT_EQ(m.escenario->x(), 160);
        EXPECT_EQ(m.escenario->y(), 200);
        EXPECT_EQ(g.subject().x(), 355);
        EXPECT_EQ(g.subject().y(), lv.y);
        // Level 7 is not shot here, because a hit on it ends the game.
        if (l < 7) {
            g.shootAt(lv.centre ? lv.centre : lv.firstHit);
            ASSERT_EQ(m.nivel, l + 1);
            g.tap(kShutter);
        }
    }
}

TEST(Levels, HitsAndMissesAroundEachWindow) {
    for (int l = 1; l <= 7; ++l) {
        const Level& lv = kLevels[l - 1];
        struct Shot {
            int frame;
            bool hit;
        };
        // Each shot gets a fresh game played up to level l, since any judged shot changes the
        // level or the misses; seven levels with four shots each make 28 games.
        for (Shot s : {Shot{lv.missBefore, false}, Shot{lv.firstHit, true}, Shot{lv.lastHit, true},
                       Shot{lv.missAfter, false}}) {
            Game g;
            g.startGame();
            playTo(g, l);
            g.shootAt(s.frame);
            EXPECT_EQ(g.main().nivel, s.hit ? l + 1 : l) << lv.subject << " frame " << s.frame;
            EXPECT_EQ(g.main().fallos, s.hit ? 0 : 1) << lv.subject << " frame " << s.frame;
        }
    }
}

TEST(Levels, TheWholeGameEndsWithTheLevelSevenHit) {
    Game g;
    g.startGame();
    auto& m = g.main();
    playTo(g, 7);
    double before = m.puntos;
    std::string shown = m.cajan_puntos->text();
    // Frame 7 is avion3's first hit frame.
    g.shootAt(7);
    EXPECT_EQ(m.nivel, 8);
    EXPECT_EQ(m.puntos, before) << "the last hit adds nothing";
    EXPECT_EQ(m.cajan_puntos->text(), shown);
    EXPECT_TRUE(onStage(m.reiniciar2));
    EXPECT_FALSE(onStage(m.siguiente));
    // The win leaves no countdown running; the restart starts a single new one.
    EXPECT_EQ(g.player.intervals().running(), 0u);
    g.tap(kShutter);  // reiniciar2
    EXPECT_EQ(m.nivel, 1);
    EXPECT_EQ(m.reiniciar2->y(), -1000);
    EXPECT_EQ(m.cielo->y(), -1000);
    EXPECT_EQ(g.player.intervals().running(), 1u);
}

TEST(Levels, ANewTryOnACarLevelRunsTenPixelsHigher) {
    Game g;
    g.startGame();
    auto& m = g.main();
    playTo(g, 3);
    // Level 3 is coche2, whose window opens at frame 23, so frame 10 is a miss.
    g.shootAt(10);
    ASSERT_EQ(m.fallos, 1);
    g.tap(kShutter);  // nuevafoto
    // The level started the car at 210; the new try puts it at 200.
    EXPECT_EQ(g.subject().y(), 200);
    EXPECT_EQ(g.subject().currentFrame(), 2);
    EXPECT_EQ(m.carretera->y(), 200) << "the road stays on screen";
    EXPECT_EQ(m.coche1->x(), -1000) << "the level-2 car is put away";
}

}  // namespace
