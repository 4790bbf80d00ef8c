// The four tracks and the music-off control, following the clip's goto rules.
#include "Harness.h"

using namespace harness;

namespace {

// Taps described by name: "1".."4" the music buttons, "off" the music clip, "step" one frame step.
void act(Game& g, const std::string& what) {
    if (what == "step")
        g.step();
    else if (what == "off")
        g.tap(kMusicOff);
    else
        g.tap(musicButton(std::stoi(what)));
}

TEST(Music, TransitionsAsATable) {
    struct Case {
        const char* name;
        std::vector<std::string> before;  // actions to reach the state
        std::vector<std::string> input;
        std::vector<std::string> sounds;  // the log of the input
        int frameAfter;
    };
    const Case cases[] = {
        {"off, 3: track 3 at once", {}, {"3"}, {"stop_all", "music3"}, 4},
        {"track 3, 1: track 1 at once", {"3"}, {"1"}, {"stop_all", "music1"}, 2},
        {"track 2, 2: silence, then track 3", {"2"}, {"2", "step"}, {"stop_all", "music3"}, 4},
        {"track 4, 4: silence, then off", {"4"}, {"4", "step"}, {"stop_all"}, 1},
        {"off, off: track 1 at the next step", {}, {"off", "step"}, {"stop_all", "music1"}, 2},
        {"track 2, off: off at once", {"2"}, {"off"}, {"stop_all"}, 1},
        {"track 1, 1 twice in one frame: track 2",
         {"1"},
         {"1", "1", "step"},
         {"stop_all", "stop_all", "music2"},
         3},
        {"track 1, 1, a step, 1 again: track 2 then 1",
         {"1"},
         {"1", "step", "1"},
         {"stop_all", "music2", "stop_all", "music1"},
         2},
    };
    for (auto& c : cases) {
        Game g;
        g.startGame();
        for (auto& a : c.before) act(g, a);
        g.soundLog();
        for (auto& a : c.input) act(g, a);
        EXPECT_EQ(g.soundLog(), c.sounds) << c.name;
        EXPECT_EQ(g.main().paramusica->currentFrame(), c.frameAfter) << c.name;
        EXPECT_FALSE(g.main().paramusica->isPlaying()) << c.name;
    }
}

TEST(Music, AMusicButtonCutsTheShutterClickShortAndPlayGoesOnWithTheTrack) {
    Game g;
    g.startGame();
    g.tap(musicButton(2));
    g.tap(kShutter);
    auto playing = g.player.mixer().playing(g.player.timeMs());
    EXPECT_EQ(playing, (std::vector<std::string>{"music2", "shutter"}));
    g.tap(musicButton(1));
    EXPECT_EQ(g.player.mixer().playing(g.player.timeMs()), std::vector<std::string>{"music1"});
    g.step(22);       // the shot is judged; music plays on
    g.tap(kShutter);  // new try or next level
    g.tap(kRestart);
    auto after = g.player.mixer().playing(g.player.timeMs());
    EXPECT_NE(std::find(after.begin(), after.end(), "music1"), after.end());
    EXPECT_EQ(g.main().paramusica->currentFrame(), 2);
}

}  // namespace
