// The logo played by the real player and drawn: the arrows' light keeps circling after the clips loop,
// and a few probes of the drawn logo.
#include <cairo.h>

#include "StartupData.h"
#include "game/Game.h"
#include "render/Renderer.h"
#include "runtime/Player.h"
#include "tests/common/Pixels.h"

using namespace startup_test;
namespace su = movie::startup;

namespace {

struct Logo {
    std::shared_ptr<const rt::Movie> movie = morvenda_fla::makeMovie();
    rt::Player player{movie};

    Logo() { player.start(); }
    // Steps until the main timeline shows `frame` (the loading check passes on the first step).
    void runTo(int frame) {
        for (int i = 0; i < 400 && player.mainTimeline()->currentFrame() < frame; ++i) player.stepFrames(1);
        ASSERT_EQ(player.mainTimeline()->currentFrame(), frame);
    }
    rt::DisplayObjectContainer& arrowClip(int arrow) {
        auto child = player.mainTimeline()->childAtDepth(su::kArrowClipDepths[arrow]);
        return dynamic_cast<rt::DisplayObjectContainer&>(*child);
    }
    // The arrow whose lit face is showing, and that face's character.
    std::pair<int, rt::CharacterId> lit() {
        std::pair<int, rt::CharacterId> out{-1, 0};
        for (int a = 0; a < 4; ++a)
            if (auto face = arrowClip(a).childAtDepth(2)) {
                EXPECT_EQ(out.first, -1) << "two arrows lit at once";
                out = {a, face->characterId()};
            }
        return out;
    }
};

// Clip frame k shows on main frame 137 + k, so main frame 237 is the circuit's last frame and 238 its
// first again: the right arrow's flash must give way to the top arrow's light.
TEST(StartupPlay, ArrowLightKeepsCirclingAcrossTheLoop) {
    Logo logo;
    struct Case {
        int mainFrame, arrow;
        rt::CharacterId face;
    };
    const Case cases[] = {{236, su::Right, su::kArrowLit + su::Right},
                          {237, su::Right, su::kArrowFlash},
                          {238, su::Top, su::kArrowLit + su::Top},
                          {262, su::Left, su::kArrowLit + su::Left},
                          {287, su::Bottom, su::kArrowLit + su::Bottom}};
    for (const Case& c : cases) {
        logo.runTo(c.mainFrame);
        auto [arrow, face] = logo.lit();
        EXPECT_EQ(arrow, c.arrow) << "main frame " << c.mainFrame;
        EXPECT_EQ(face, c.face) << "main frame " << c.mainFrame;
        EXPECT_EQ(logo.arrowClip(c.arrow).numChildren(), 2) << "the olive arrow stays under its light";
    }
}

// Colour at a stage point of the stage drawn at scale 1.
rt::RGBA probe(render::Renderer& r, rt::Stage& stage, rt::Point p) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 480);
    r.draw(stage, s);
    const rt::RGBA c = testkit::pixelAt(s, int(p.x), int(p.y));
    cairo_surface_destroy(s);
    return c;
}

TEST(StartupPlay, DrawnLogoShowsItsColours) {
    Logo logo;
    render::Renderer renderer(*logo.movie);
    struct Case {
        int mainFrame;
        rt::Point at;
        rt::RGBA expected;
        const char* what;
    };
    // Clip frame 63 on main frame 200 lights the bottom arrow.
    const Case cases[] = {{137, {162, 170}, rt::rgb(0x77a545), "top arrow, olive, before its clip"},
                          {137, {96, 199}, rt::rgb(0x2b6cb0), "the zoomed 'l', blue"},
                          {200, {162, 226}, rt::rgb(0x33cc33), "bottom arrow, lit"},
                          {200, {162, 171}, rt::rgb(0x77a545), "top arrow, unlit"},
                          {200, {196, 202.5}, rt::rgb(0xef8a23), "the zoomed 't', orange"}};
    for (const Case& c : cases) {
        logo.runTo(c.mainFrame);
        EXPECT_EQ(probe(renderer, logo.player.stage(), c.at), c.expected) << c.what;
    }
}

}  // namespace
