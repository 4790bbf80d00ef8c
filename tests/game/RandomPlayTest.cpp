// Seeded random play, checking the game's invariants after every frame step and every input: at most one
// countdown, the bonus a multiple of 50 within 0..5000, the level within 1..8, the misses within 0..4, no
// script error, and the score changing only when a hit is judged (by the bonus left plus 5000 in the
// centre zone, plus 2000 elsewhere) or back to 0 on a restart.
//
// The player aims some of the time (it watches where the subject stands and takes the photograph inside
// the hit window), misses on purpose at other times, and between those taps and slides anywhere, so that
// every level, the win and the game over all come up. MORVENDA_SOAK_STEPS sets a longer run (`make soak`).
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "Harness.h"

using namespace harness;

namespace {

// Where the subject's moving child stands decides the photograph: a hit inside (-220, -150), the centre
// zone (-195, -175) scoring 5000 instead of 2000.
bool inHitWindow(double x) { return x > -220 && x < -150; }
bool inCentreZone(double x) { return x > -195 && x < -175; }

// A step count from MORVENDA_SOAK_STEPS: a positive whole number, or nothing.
std::optional<long> parseSteps(std::string_view text) {
    long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n <= 0) return std::nullopt;
    return n;
}

TEST(RandomPlay, SoakStepsMustBeAPositiveWholeNumber) {
    for (long good : {1L, 25000L, 1000000L}) EXPECT_EQ(parseSteps(std::to_string(good)), good);
    for (const char* bad : {"", "abc", "0", "-5", "1e6", "12x", " 5", "+5", "2.5", "99999999999999999999"})
        EXPECT_EQ(parseSteps(bad), std::nullopt) << '"' << bad << '"';
}

struct Tally {
    long stepsAtLevel[9] = {};  // by nivel, 1 to 8 (8: after the level-7 hit)
    long wins = 0, gameOvers = 0, centreHits = 0, edgeHits = 0, restarts = 0;
};

// The game's counters before a frame step or an input, to judge what changed.
struct Before {
    double nivel, fallos, puntos;
    explicit Before(MainTimeline& m) : nivel(m.nivel), fallos(m.fallos), puntos(m.puntos) {}
};

void checkInvariants(Game& g, long step) {
    auto& m = g.main();
    ASSERT_LE(g.player.intervals().running(), 1u) << "step " << step;
    ASSERT_TRUE(m.bonifica >= 0 && m.bonifica <= 5000 && std::fmod(m.bonifica, 50) == 0)
        << "bonus " << m.bonifica << " at step " << step;
    ASSERT_TRUE(m.nivel >= 1 && m.nivel <= 8) << "level " << m.nivel << " at step " << step;
    ASSERT_TRUE(m.fallos >= 0 && m.fallos <= 4) << "misses " << m.fallos << " at step " << step;
    ASSERT_TRUE(g.player.scriptErrors().empty()) << g.player.scriptErrors().front();
}

// After a frame step: a hit below level 7 adds the bonus left plus 5000 or 2000 as the subject stood in
// the centre zone or not; nothing else a frame step does changes the score.
void checkStep(Game& g, const Before& before, long step, Tally& tally) {
    checkInvariants(g, step);
    auto& m = g.main();
    if (m.nivel == before.nivel + 1) {
        const double x = g.movimiento().x();
        ASSERT_TRUE(inHitWindow(x)) << "a hit judged at x " << x << ", step " << step;
        if (m.nivel == 8) {
            ++tally.wins;
            ASSERT_EQ(m.puntos, before.puntos) << "the last hit adds nothing, step " << step;
        } else {
            const double bonus = inCentreZone(x) ? 5000 : 2000;
            ++(bonus == 5000 ? tally.centreHits : tally.edgeHits);
            ASSERT_EQ(m.puntos, before.puntos + m.bonifica + bonus) << "x " << x << ", step " << step;
        }
    } else {
        ASSERT_EQ(m.nivel, before.nivel) << "step " << step;
        ASSERT_EQ(m.puntos, before.puntos) << "the score changed with no hit at step " << step;
        if (m.fallos == 4 && before.fallos == 3) ++tally.gameOvers;
    }
    ++tally.stepsAtLevel[int(m.nivel)];
}

// After an input: the score stays, or a restart sets it back to 0 with a new game at level 1.
void checkInput(Game& g, const Before& before, long step, Tally& tally) {
    checkInvariants(g, step);
    auto& m = g.main();
    if (m.puntos == before.puntos && m.nivel == before.nivel) return;
    ASSERT_EQ(m.puntos, 0) << "an input changed the score at step " << step;
    ASSERT_EQ(m.nivel, 1) << "step " << step;
    ASSERT_EQ(m.fallos, 0) << "step " << step;
    ++tally.restarts;
}

// What the player means to do with the next photograph: a hit anywhere in the window, a hit in the
// centre zone (or on the far edge when the subject skipped it), a miss, or taps and slides anywhere.
enum class Plan { Hit, Centre, Miss, Wander };

class Player {
  public:
    explicit Player(unsigned seed) : rng_(seed) {}

    // At most one input between two frame steps; true when one was made.
    bool act(Game& g) {
        auto& m = g.main();
        const bool shutterReady = m.hacerfoto->x() == kShutter.x && m.hacerfoto->y() == kShutter.y;
        if (!shutterReady) {
            plan_.reset();
            // After the judgement a button (next level, new try, restart) stands where the shutter was.
            if (!m.foto->isPlaying() && chance(1, 8)) {
                g.tap(kShutter);
                return true;
            }
            return chance(1, 200) && wander(g);
        }
        if (!plan_) {
            int r = pick(0, 99);
            plan_ = r < 45 ? Plan::Hit : r < 65 ? Plan::Centre : r < 87 ? Plan::Miss : Plan::Wander;
            wait_ = pick(0, 60);
        }
        const double x = g.movimiento().x();
        switch (*plan_) {
            case Plan::Hit:
                // Some hit frames are passed over, so both zones and every frame of the window come up.
                if (inHitWindow(x) && chance(1, 2)) return shoot(g);
                return false;
            case Plan::Centre:
                // The subject moves right to left, reaching the centre zone before the far edge.
                if (inCentreZone(x) || (inHitWindow(x) && x <= -195)) return shoot(g);
                return false;
            case Plan::Miss:
                if (wait_-- <= 0 && !inHitWindow(x)) return shoot(g);
                return false;
            case Plan::Wander:
                if (wait_-- > 0 || !chance(1, 10)) return false;
                if (chance(1, 3)) plan_.reset();
                return wander(g);
        }
        return false;
    }

  private:
    bool chance(int in, int of) { return pick(1, of) <= in; }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    bool shoot(Game& g) {
        g.tap(kShutter);
        plan_.reset();
        return true;
    }

    // A tap mostly where a button stands, sometimes anywhere, or a slide from one place to another.
    bool wander(Game& g) {
        const rt::Point hot[] = {kShutter,       kRestart,       kMusicOff,      musicButton(1),
                                 musicButton(2), musicButton(3), musicButton(4), {160, 340}};
        std::uniform_real_distribution<double> sx(-20, 340), sy(-20, 500);
        int kind = pick(0, 9);
        rt::Point a = kind < 7 ? hot[pick(0, int(std::size(hot)) - 1)] : rt::Point{sx(rng_), sy(rng_)};
        if (kind == 9) {
            g.player.pointerDown(a);
            g.player.pointerMove({sx(rng_), sy(rng_)});
            g.player.pointerUp({sx(rng_), sy(rng_)});
        } else {
            g.tap(a);
        }
        return true;
    }

    std::mt19937 rng_;
    std::optional<Plan> plan_;
    int wait_ = 0;
};

TEST(RandomPlay, InvariantsHoldAndEveryLevelTheWinAndTheGameOverComeUp) {
    long stepsPerSeed = 25000;
    if (const char* soak = std::getenv("MORVENDA_SOAK_STEPS")) {
        auto parsed = parseSteps(soak);
        ASSERT_TRUE(parsed) << "MORVENDA_SOAK_STEPS wants a positive whole number of steps, not '" << soak
                            << "'";
        stepsPerSeed = *parsed;
    }
    Tally tally;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Game g;
        g.startGame();
        Player player(seed);
        for (long step = 0; step < stepsPerSeed; ++step) {
            Before beforeStep(g.main());
            g.step();
            checkStep(g, beforeStep, step, tally);
            if (::testing::Test::HasFatalFailure()) return;
            Before beforeInput(g.main());
            if (!player.act(g)) continue;
            checkInput(g, beforeInput, step, tally);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    const double total = 4.0 * double(stepsPerSeed);
    std::printf("[ share of steps by level ]");
    for (int level = 1; level <= 8; ++level)
        std::printf(" %d: %.1f%%", level, 100.0 * double(tally.stepsAtLevel[level]) / total);
    std::printf("\n[ judged ] %ld centre hits, %ld edge hits, %ld wins, %ld games over, %ld restarts\n",
                tally.centreHits, tally.edgeHits, tally.wins, tally.gameOvers, tally.restarts);
    for (int level = 1; level <= 7; ++level) EXPECT_GT(tally.stepsAtLevel[level], 0) << "level " << level;
    EXPECT_GT(tally.wins, 0) << "no level-7 hit";
    EXPECT_GT(tally.gameOvers, 0) << "no fourth miss";
    EXPECT_GT(tally.centreHits, 0);
    EXPECT_GT(tally.edgeHits, 0);
}

}  // namespace
