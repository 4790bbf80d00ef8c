#pragma once
// The real movie in the headless player, driven by taps at chosen frame steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/MainTimeline.h"
#include "runtime/Player.h"
#include "tests/common/SoundLog.h"

namespace harness {

using morvenda_fla::MainTimeline;

constexpr rt::Point kShutter{160, 320};  // also where nuevafoto, siguiente, reiniciar1, reiniciar2 stand
constexpr rt::Point kRestart{300, 430};
constexpr rt::Point kMusicOff{20, 430};
inline rt::Point musicButton(int k) { return {45.0 + 25 * (k - 1), 430}; }

inline std::shared_ptr<const rt::Movie> sharedMovie() {
    static auto m = morvenda_fla::makeMovie();
    return m;
}

struct Game {
    rt::Player player{sharedMovie()};

    MainTimeline& main() { return static_cast<MainTimeline&>(*player.mainTimeline()); }
    void step(int n = 1) { player.stepFrames(n); }
    void tap(rt::Point p) { player.tap(p); }

    // From launch to the game screen: run until the title screen stands, then tap the start button.
    void startGame() {
        player.start();
        for (int i = 0; i < 2000 && player.mainTimeline()->currentFrame() != 300; ++i) step();
        ASSERT_EQ(player.mainTimeline()->currentFrame(), 300);
        ASSERT_TRUE(main().empezarjuego);
        auto b = main().empezarjuego->concatenatedMatrix().apply(main().empezarjuego->localBounds());
        tap({(b.xmin + b.xmax) / 2, (b.ymin + b.ymax) / 2});
        ASSERT_EQ(player.mainTimeline()->currentFrame(), 301);
        player.mixer().clearLog();  // the start-up's jingles are not the game's business
    }

    rt::MovieClip& subject() { return *main().personaje; }
    rt::MovieClip& movimiento() { return static_cast<rt::MovieClip&>(*subject().field("movimiento")); }

    // Right after a level start or new try the subject shows frame 2; step until it shows `frame`,
    // take the photograph, and let the photo clip run to its judgement.
    void shootAt(int frame) {
        ASSERT_EQ(subject().currentFrame(), 2);
        step(frame - 2);
        ASSERT_EQ(subject().currentFrame(), frame);
        tap(kShutter);
        step(22);
    }

    // What the mixer did since the last call.
    std::vector<std::string> soundLog() {
        std::vector<std::string> out = testkit::soundStarts(player);
        player.mixer().clearLog();
        return out;
    }
};

inline bool onStage(const rt::Ref<rt::SimpleButton>& b) {
    return b->x() >= 0 && b->x() <= 320 && b->y() >= 0 && b->y() <= 480;
}

}  // namespace harness
