// The game screen drawn: a few pixel probes on our own objects, and PNGs of the screen left in the build
// folder for a look.
#include <cairo.h>

#include "ScreenFixture.h"
#include "movie/Ids.h"
#include "render/Renderer.h"
#include "runtime/Player.h"
#include "tests/common/Pixels.h"

using namespace screen_test;

namespace {

class GameScreenLook : public testing::Test {
  protected:
    // Each test gets a fresh fixture. Members are built in declaration order, so movie_ exists
    // before the player and the renderer take it. The player is started before any test moves
    // objects or draws, and the 320 by 480 ARGB32 surface is what the probes read.
    GameScreenLook() : movie_(gameScreenAlone()), player_(movie_), renderer_(*movie_) {
        player_.start();
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 480);
    }
    ~GameScreenLook() override { cairo_surface_destroy(surface_); }

    rt::DisplayObject& named(const std::string& name) {
        return *player_.mainTimeline()->getChildByName(name);
    }
    void showAt(const std::string& name, double x, double y) {
        named(name).set_x(x);
        named(name).set_y(y);
    }
    // Renders into surface_ and flushes it so pixel reads see the finished drawing, then writes a
    // PNG of the stage into the build folder under pngName.
    void draw(const std::string& pngName) {
        renderer_.draw(player_.stage(), surface_);
        cairo_surface_flush(surface_);
        renderer_.writePng(player_.stage(), std::string(MORVENDA_BINARY_DIR) + "/" + pngName, 2);
    }
    rt::RGBA pixel(int x, int y) { return testkit::pixelAt(surface_, x, y); }

    std::shared_ptr<rt::Movie> movie_;
    rt::Player player_;
    render::Renderer renderer_;
    cairo_surface_t* surface_ = nullptr;
};

TEST_F(GameScreenLook, ShowsTheBandStripMarkersAndButtons) {
    showAt("sabana", 160, 200);
    showAt("hacerfoto", 160, 320);
    showAt("circulo", 170, 230);
    draw("screen-open.png");
    // The ring's green, the band's blue tint and the black film strip reach the screen.
    rt::RGBA ring = pixel(170, 230 - 4);
    // The probe sits 4 px above the marker's position (170, 230).
    EXPECT_GT(ring.g, 200);
    EXPECT_LT(ring.r, 100);
    rt::RGBA band = pixel(60, 200);
    EXPECT_GT(band.b, band.r + 60) << "blue over the scene";
    rt::RGBA strip = pixel(100, 167);
    EXPECT_LT(int(strip.r) + strip.g + strip.b, 120) << "the black film strip";
}

TEST_F(GameScreenLook, ShutterHalfwayThenTheMissMarkerInTheClearWindow) {
    showAt("carretera", 160, 200);
    showAt("reiniciar1", 160, 320);
    showAt("equis", 170, 230);
    auto& foto = dynamic_cast<rt::MovieClip&>(named("foto"));
    // Frame 9 of the photo clip has the curtain part way down, dark over (170, 225). Frame 24
    // shows the result, with the cross red at (170, 202).
    foto.gotoAndStop(9);
    draw("screen-shutter.png");
    rt::RGBA curtain = pixel(170, 225);
    EXPECT_LT(int(curtain.r) + curtain.g + curtain.b, 60) << "black under the sinking curtain";
    foto.gotoAndStop(24);
    draw("screen-result.png");
    rt::RGBA cross = pixel(170, 202);
    EXPECT_GT(cross.r, 200);
    EXPECT_LT(cross.g, 80);
}

}  // namespace
