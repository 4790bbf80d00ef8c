// Seeded random taps and slides anywhere, at random frame steps, checking the game's invariants after
// every step: at most one countdown, the bonus a multiple of 50 within 0..5000, the level within 1..8,
// the misses within 0..4, and no script error. MORVENDA_SOAK_STEPS sets a longer run (`make soak`).
#include <cmath>
#include <cstdlib>
#include <random>

#include "Harness.h"

using namespace harness;

namespace {

long stepsPerSeed() {
    const char* soak = std::getenv("MORVENDA_SOAK_STEPS");
    return soak ? std::atol(soak) : 25000;
}

void checkInvariants(Game& g, long step) {
    auto& m = g.main();
    ASSERT_LE(g.player.intervals().running(), 1u) << "step " << step;
    ASSERT_TRUE(m.bonifica >= 0 && m.bonifica <= 5000 && std::fmod(m.bonifica, 50) == 0)
        << "bonus " << m.bonifica << " at step " << step;
    ASSERT_TRUE(m.nivel >= 1 && m.nivel <= 8) << "level " << m.nivel << " at step " << step;
    ASSERT_TRUE(m.fallos >= 0 && m.fallos <= 4) << "misses " << m.fallos << " at step " << step;
    ASSERT_TRUE(g.player.scriptErrors().empty()) << g.player.scriptErrors().front();
}

TEST(RandomPlay, InvariantsHoldUnderRandomTapsAndSlides) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Game g;
        g.startGame();
        std::mt19937 rng(seed);
        // Taps go mostly to the places where buttons stand, sometimes anywhere.
        const rt::Point hot[] = {kShutter,       kRestart,       kMusicOff,      musicButton(1),
                                 musicButton(2), musicButton(3), musicButton(4), {160, 340}};
        std::uniform_real_distribution<double> sx(-20, 340), sy(-20, 500);
        long total = stepsPerSeed();
        for (long step = 0; step < total;) {
            int wait = std::uniform_int_distribution<int>(0, 40)(rng);
            for (int i = 0; i < wait && step < total; ++i, ++step) {
                g.step();
                checkInvariants(g, step);
                if (::testing::Test::HasFatalFailure()) return;
            }
            int kind = std::uniform_int_distribution<int>(0, 9)(rng);
            rt::Point a = kind < 7 ? hot[rng() % std::size(hot)] : rt::Point{sx(rng), sy(rng)};
            if (kind == 9) {  // a slide: down here, up somewhere else
                g.player.pointerDown(a);
                g.player.pointerMove({sx(rng), sy(rng)});
                g.player.pointerUp({sx(rng), sy(rng)});
            } else {
                g.tap(a);
            }
            checkInvariants(g, step);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
