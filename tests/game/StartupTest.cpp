// From launch to the title screen: the loading check, the logo and its jingles, the start button.
#include "Harness.h"

using namespace harness;

namespace {

// The loading check on frame 1 passes when bytesLoaded equals bytesTotal, including when both are
// 0. One byte short keeps main on frame 1 after the second step.
TEST(Startup, TheLoadingCheckWaitsForTheWholeMovie) {
    struct Case {
        const char* name;
        uint32_t loaded, total;
        bool passes;
    };
    const Case cases[] = {
        {"equal", 1000, 1000, true}, {"one byte short", 999, 1000, false}, {"total 0", 0, 0, true}};
    for (auto& c : cases) {
        Game g;
        g.player.loaderInfo().bytesLoaded = c.loaded;
        g.player.loaderInfo().bytesTotal = c.total;
        g.player.start();
        g.step(1);
        EXPECT_EQ(g.main().currentFrame(), 1) << c.name;
        // While the check is waiting, main keeps its ENTER_FRAME listener; once it passes, the
        // listener is gone.
        EXPECT_EQ(g.main().hasEventListener(rt::Event::ENTER_FRAME), !c.passes) << c.name;
        g.step(1);
        EXPECT_EQ(g.main().currentFrame(), c.passes ? 2 : 1) << c.name;
    }
}

// Over 400 steps, jingle1 starts on frame 6 and jingle2 on frame 77, each only once. Main then
// rests on frame 300 with no sound playing.
TEST(Startup, JinglesOnceAndTheTitleScreenWaits) {
    Game g;
    g.player.start();
    std::vector<std::pair<int, std::string>> starts;
    for (int i = 0; i < 400; ++i) {
        g.step();
        for (auto& s : g.soundLog()) starts.push_back({g.main().currentFrame(), s});
    }
    EXPECT_EQ(starts, (std::vector<std::pair<int, std::string>>{{6, "jingle1"}, {77, "jingle2"}}));
    EXPECT_EQ(g.main().currentFrame(), 300);
    EXPECT_TRUE(g.player.mixer().playing(g.player.timeMs()).empty());
}

TEST(Startup, TapsBeforeTheTitleDoNothingAndTheStartButtonEntersTheGame) {
    Game g;
    g.player.start();
    for (int i = 0; i < 297; ++i) {
        g.step();
        // Every seventh step, a tap lands where the start button will appear; none of these taps
        // moves the timeline.
        if (i % 7 == 0) g.tap({160, 347});
    }
    EXPECT_EQ(g.main().currentFrame(), 297)
        << "the first step finds the movie loaded; frame k shows on step k";
    g.step(3);
    ASSERT_EQ(g.main().currentFrame(), 300);
    // The same point on frame 300 enters frame 301, sets nivel to 1 and clears empezarjuego.
    g.tap({160, 347});
    EXPECT_EQ(g.main().currentFrame(), 301);
    EXPECT_EQ(g.main().nivel, 1);
    EXPECT_EQ(g.main().empezarjuego, nullptr) << "the start button is gone with the title screen";
}

// The tagline clip, found by character id 54 on main frame 138, loops from frame 124 back to 76
// and never shows frame 125.
TEST(Startup, TheTaglineLoopsWithoutDrawingItsLastFrame) {
    Game g;
    g.player.start();
    g.step(1);
    g.step(137);  // main frame 138 places the tagline clip
    ASSERT_EQ(g.main().currentFrame(), 138);
    rt::MovieClip* tagline = nullptr;
    for (auto& c : g.main().children())
        if (c->characterId() == 54) tagline = static_cast<rt::MovieClip*>(c.get());
    ASSERT_TRUE(tagline);
    std::vector<int> seen;
    // Sampling stops at main frame 300 or after 160 steps, whichever comes first.
    for (int i = 0; i < 160 && g.main().currentFrame() < 300; ++i) {
        g.step();
        seen.push_back(tagline->currentFrame());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 125), 0);
    auto at124 = std::find(seen.begin(), seen.end(), 124);
    ASSERT_NE(at124, seen.end());
    EXPECT_EQ(*(at124 + 1), 76);
}

}  // namespace
