// The game screen's objects in the player: what a touch reaches where the game shows its buttons, the
// sounds of a press, and the clips the game drives with gotos.
#include <set>

#include "ScreenFixture.h"
#include "movie/Ids.h"
#include "runtime/Player.h"

using namespace screen_test;
using namespace movie::ids;

namespace {

// Hears what the player starts, with its loop count.
struct Recorder : rt::SoundOutput {
    // Each start appends the sound's name and loop count, and stopAll records nothing, so tests
    // compare the whole list and clear it between presses.
    std::vector<std::pair<std::string, int>> started;
    void start(const rt::SoundDef& s, int loops) override { started.emplace_back(s.name, loops); }
    void stopAll() override {}
};

// Name of sound character id in m, to match against what Recorder heard.
std::string soundName(rt::CharacterId id, const rt::Movie& m) { return m.find<rt::SoundDef>(id)->name; }

class GameScreenPlay : public testing::Test {
  protected:
    // sounds_ is declared before player_, so the recorder exists when the player takes its
    // address.
    GameScreenPlay() : movie_(gameScreenAlone()), player_(movie_, &sounds_) { player_.start(); }

    rt::DisplayObject& named(const std::string& name) {
        auto obj = player_.mainTimeline()->getChildByName(name);
        // A misspelt or absent name fails the test with a message.
        if (!obj) throw std::runtime_error("nothing named " + name);
        return *obj;
    }
    // The reference cast throws std::bad_cast when the named object is not a MovieClip.
    rt::MovieClip& clip(const std::string& name) { return dynamic_cast<rt::MovieClip&>(named(name)); }
    void showAt(const std::string& name, double x, double y) {
        named(name).set_x(x);
        named(name).set_y(y);
    }
    // An empty name stands for no interactive object under p.
    std::string targetName(rt::Point p) {
        rt::InteractiveObject* t = player_.targetAt(p);
        return t ? t->name() : "";
    }

    std::shared_ptr<rt::Movie> movie_;
    Recorder sounds_;
    rt::Player player_;
};

// Where several buttons stand at (160, 320) at once, the touch goes to the highest depth; the photo
// clip, the band, the film strip and a marker at (170, 230) all end above the buttons' hit areas.
TEST_F(GameScreenPlay, TouchesAt160By320ReachTheTopmostButtonShownThere) {
    showAt("circulo", 170, 230);
    // Listed from lowest to highest depth: each newly shown button, with the earlier ones still in
    // place, must take the touch.
    const std::vector<std::string> order = {"hacerfoto", "nuevafoto", "siguiente", "reiniciar1",
                                            "reiniciar2"};
    EXPECT_EQ(targetName({160, 320}), "") << "no button waits there before the game shows one";
    for (const std::string& name : order) {
        showAt(name, 160, 320);
        EXPECT_EQ(targetName({160, 320}), name);
    }
    // Moves every button to x -100, off the stage, so hacerfoto is alone when its edges are
    // probed.
    for (auto it = order.rbegin(); it != order.rend(); ++it) named(*it).set_x(-100);
    showAt("hacerfoto", 160, 320);
    // Together with the misses below, this puts the hit area's left edge between x 78.5 and 79.5,
    // its top between y 307.9 and 308.6 and its bottom between y 332.4 and 336.
    for (rt::Point inside : {rt::Point{79.5, 320}, {241.5, 320}, {160, 308.6}, {160, 332.4}})
        EXPECT_EQ(targetName(inside), "hacerfoto") << inside.x << "," << inside.y;
    for (rt::Point outside : {rt::Point{78.5, 320}, {160, 307.9}, {160, 336}})
        EXPECT_NE(targetName(outside), "hacerfoto") << outside.x << "," << outside.y;
    showAt("reiniciar1", 160, 320);
    // y 363.5 lies below hacerfoto's bottom, which is above 336.
    EXPECT_EQ(targetName({160, 363.5}), "reiniciar1") << "the result button reaches lower";
}

TEST_F(GameScreenPlay, BottomBarButtonsTakeTouchesOnTheirDiscs) {
    for (auto [x, name] : {std::pair{45.0, "musica1"},
                           {70.0, "musica2"},
                           {95.0, "musica3"},
                           {120.0, "musica4"},
                           {300.0, "reiniciar"}}) {
        // The centre and a point 10 px to its right both reach the button at y 430.
        EXPECT_EQ(targetName({x, 430}), name);
        EXPECT_EQ(targetName({x + 10, 430}), name) << "near the disc's edge";
    }
    // The music-off control is the clip: the touch lands on the icon button inside it.
    rt::InteractiveObject* icon = player_.targetAt({20, 430});
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->kind(), rt::DisplayKind::Button);
    EXPECT_EQ(icon->parent(), &named("paramusica"));
}

TEST_F(GameScreenPlay, OnlyTheShutterAndTheRestartButtonSoundWhenTouched) {
    showAt("hacerfoto", 160, 320);
    struct Case {
        rt::Point at;
        const char* sound;  // null: silent
    } cases[] = {
        {{160, 320}, "shutter"}, {{300, 430}, "restart"}, {{45, 430}, nullptr}, {{20, 430}, nullptr}};
    for (const Case& c : cases) {
        sounds_.started.clear();
        player_.pointerDown(c.at);
        player_.pointerUp({-50, -50});  // lifted elsewhere: the press sound plays all the same
        std::vector<std::pair<std::string, int>> want;
        // A sounding press starts its sound once, with loop count 1. A silent press must start
        // nothing at all.
        if (c.sound)
            want.emplace_back(
                soundName(c.sound == std::string("shutter") ? kShutterSound : kRestartSound, *movie_), 1);
        EXPECT_EQ(sounds_.started, want) << c.at.x << "," << c.at.y;
    }
}

TEST_F(GameScreenPlay, LivesClipGoingToFourAndBackRestoresThreeIconsWithTheLeftOneInPlace) {
    rt::MovieClip& vida = clip("vida");
    // Stopped so only the gotos below change the frame.
    vida.stop();
    auto left = vida.childAtDepth(310);
    vida.gotoAndStop(2);
    ASSERT_EQ(vida.numChildren(), 2);
    EXPECT_EQ(vida.childAtDepth(310), left) << "the left icon slides right, it is not replaced";
    // On frame 2 the icon at depth 310 is the same object, moved from x -56.05 to 55.95.
    EXPECT_DOUBLE_EQ(left->x(), 55.95);
    vida.gotoAndStop(4);
    EXPECT_EQ(vida.numChildren(), 0);
    // A goto to 5 leaves the clip on frame 4.
    vida.gotoAndStop(5);
    EXPECT_EQ(vida.currentFrame(), 4);
    // Returning to frame 1 rebuilds all three icons at their first-frame positions.
    vida.gotoAndStop(1);
    ASSERT_EQ(vida.numChildren(), 3);
    std::set<double> xs;
    for (auto& icon : vida.children()) xs.insert(icon->x());
    EXPECT_EQ(xs, (std::set<double>{-56.05, -0.05, 55.95}));
    EXPECT_DOUBLE_EQ(vida.childAtDepth(310)->x(), -56.05);
}

TEST_F(GameScreenPlay, MusicClipFramesStartTheirTrackInALoopAndShowTheirIcon) {
    rt::MovieClip& music = clip("paramusica");
    music.stop();
    const rt::CharacterId crossed = music.childAtDepth(1)->characterId();
    // Jumping from 1 to 4 starts only frame 4's track, music3, with 65535 loops.
    music.gotoAndStop(4);
    EXPECT_EQ(sounds_.started,
              (std::vector<std::pair<std::string, int>>{{soundName(kMusicTrack3, *movie_), 65535}}))
        << "frames passed over start nothing";
    EXPECT_NE(music.childAtDepth(1)->characterId(), crossed);
    auto icon = music.childAtDepth(1);
    music.gotoAndStop(5);
    EXPECT_NE(music.childAtDepth(1), icon) << "each track frame makes a new icon";
    sounds_.started.clear();
    // Going back to frame 1 starts no sound and shows the crossed icon again.
    music.gotoAndStop(1);
    EXPECT_TRUE(sounds_.started.empty());
    EXPECT_EQ(music.childAtDepth(1)->characterId(), crossed);
}

TEST_F(GameScreenPlay, PhotoClipGoingBackToFrameTwoDropsTheBorderAndThePlate) {
    rt::MovieClip& foto = clip("foto");
    foto.stop();
    // On frame 18 depth 4 holds an object with a ratio above 0, and it is gone by frame 24.
    foto.gotoAndStop(18);
    ASSERT_TRUE(foto.childAtDepth(4));
    EXPECT_GT(foto.childAtDepth(4)->ratio(), 0);
    const rt::CharacterId border = foto.childAtDepth(3)->characterId();
    foto.gotoAndStop(24);
    EXPECT_FALSE(foto.childAtDepth(4));
    // Jumping back to frame 2 replaces the border at depth 3 and leaves depth 4 empty, while depth
    // 2 keeps its object.
    foto.gotoAndPlay(2);
    ASSERT_TRUE(foto.childAtDepth(3));
    EXPECT_NE(foto.childAtDepth(3)->characterId(), border);
    EXPECT_FALSE(foto.childAtDepth(4));
    EXPECT_TRUE(foto.childAtDepth(2)) << "the bars stay";
}

}  // namespace
