// The subjects and scenes drawn: the moving parts show on the right frames, the veil darkens the level-1
// scene, the sky scene shows sky where the aircraft fly. Each picture is also written to the build
// folder (subjects-*.png) for a look by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/TimelineWriter.h"
#include "render/Renderer.h"
#include "runtime/Player.h"
#include "tests/common/Pixels.h"

namespace {
using namespace movie::ids;

class Picture {
  public:
    explicit Picture(double scale)
        : s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(320 * scale), int(480 * scale))),
          scale_(scale) {}
    ~Picture() { cairo_surface_destroy(s_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    cairo_surface_t* surface() const { return s_; }
    // The colour at a stage point (opaque output: the stage has a background).
    rt::RGBA at(double stageX, double stageY) const {
        return testkit::pixelAt(s_, int(stageX * scale_), int(stageY * scale_));
    }

  private:
    cairo_surface_t* s_;
    double scale_;
};

using testkit::channelDistance;
int brightness(rt::RGBA c) { return c.r + c.g + c.b; }

// One character of the subjects' and scenes' movie alone on a white stage, at (x, y) scaled by `s`; a clip
// is stopped on `frame`.
class OneOnStage {
  public:
    OneOnStage(rt::CharacterId id, double x, double y, double s = 1, int frame = 1) {
        auto m = std::make_shared<rt::Movie>();
        movie::addScenes(*m);
        movie::addSubjects(*m);
        movie::TimelineWriter(m->mainTimeline).place(1, 1, id, rt::Matrix::at(x, y, s, s), "it");
        movie_ = m;
        player_ = std::make_unique<rt::Player>(movie_);
        player_->start();
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(player_->mainTimeline()->getChildByName("it"));
        if (clip) player_->runEntry([&] { clip->gotoAndStop(frame); });
        renderer_ = std::make_unique<render::Renderer>(*movie_);
    }
    void draw(Picture& out, const std::string& lookName) {
        renderer_->draw(player_->stage(), out.surface());
        cairo_surface_write_to_png(
            out.surface(), (std::string(MORVENDA_BINARY_DIR) + "/subjects-" + lookName + ".png").c_str());
    }

  private:
    std::shared_ptr<rt::Movie> movie_;
    std::unique_ptr<rt::Player> player_;
    std::unique_ptr<render::Renderer> renderer_;
};

// The moving parts, by the child's frame: drawn three times larger, centred at stage (160, 240).
TEST(SubjectPicture, MovingPartsShowOnTheirFrames) {
    struct Case {
        const char* name;
        rt::CharacterId child;
        rt::Point part;  // a point on the part as frames 3-4 draw it, in the child's coordinates
        rt::RGBA colour;
    };
    const Case cases[] = {
        {"avion1", kAvion1Child, {-24.55, -6}, rt::rgb(0x454545)},
        {"avion2", kAvion2Child, {0.7, -11.68}, rt::rgb(0x454545)},
        {"avion3", kAvion3Child, {26.5, 2.1}, rt::rgb(0xe0b61b)},
    };
    const double k = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Point at{160 + k * c.part.x, 240 + k * c.part.y};
        Picture first(1), third(1);
        OneOnStage(c.child, 160, 240, k, 1).draw(first, std::string(c.name) + "-frame1");
        OneOnStage(c.child, 160, 240, k, 3).draw(third, std::string(c.name) + "-frame3");
        EXPECT_LE(channelDistance(third.at(at.x, at.y), c.colour), 40);
        EXPECT_GT(channelDistance(first.at(at.x, at.y), c.colour), 40);
    }
}

TEST(SubjectPicture, EverySubjectIsDrawnOverItsCentre) {
    const rt::CharacterId children[] = {kRiderChild,  kCoche1Child, kCoche2Child, kCoche3Child,
                                        kAvion1Child, kAvion2Child, kAvion3Child};
    for (rt::CharacterId id : children) {
        Picture out(1);
        OneOnStage(id, 160, 240, 3).draw(out, "child" + std::to_string(id));
        int painted = 0;
        for (int dx = -20; dx <= 20; dx += 5)
            for (int dy = -10; dy <= 10; dy += 5)
                painted += channelDistance(out.at(160 + dx, 240 + dy), rt::rgb(0xffffff)) > 20;
        EXPECT_GT(painted, 20) << "child " << id << ": its picture does not cover the middle of its box";
    }
}

// The veil takes the level-1 scene down to about two thirds of the picture's brightness.
TEST(SubjectPicture, VeilDarkensSabana) {
    Picture veiled(1), bare(1);
    OneOnStage(kSabana, 160, 200).draw(veiled, "sabana");
    OneOnStage(kSabanaPicture, 160, 200).draw(bare, "sabana-bare");
    for (double y : {10.0, 100.0, 300.0, 450.0}) {
        double ratio = double(brightness(veiled.at(160, y))) / brightness(bare.at(160, y));
        EXPECT_NEAR(ratio, 172.0 / 256, 0.03) << "y " << y;
    }
}

// The aircraft fly at y 200 with sky above them: the sky scene shows the pale blue sky there.
TEST(SubjectPicture, CieloShowsSkyAboveTheAircraft) {
    Picture sky(1);
    OneOnStage(kCielo, 160, 200).draw(sky, "cielo");
    for (double y : {5.0, 60.0, 120.0})
        EXPECT_LE(channelDistance(sky.at(30, y), rt::rgb(0xb1c1da)), 40) << "y " << y;
}

// Where two bands meet inside a pixel row, that row looks like its neighbours: no light line of the
// white stage behind shows through the seam.
TEST(SubjectPicture, BandsMeetWithoutAVisibleSeam) {
    struct Case {
        const char* name;
        rt::CharacterId scene;
        double seamY;  // on the stage, with the scene at (160, 200)
    };
    const Case cases[] = {
        {"carretera", kCarretera, 60.80}, {"cielo", kCielo, 87.45}, {"cielo", kCielo, 128.45}};
    for (const Case& c : cases) {
        Picture out(1);
        OneOnStage(c.scene, 160, 200).draw(out, c.name);
        for (double x : {5.0, 140.0}) {  // plain sky, away from the clouds
            rt::RGBA above = out.at(x, c.seamY - 1), seam = out.at(x, c.seamY),
                     below = out.at(x, c.seamY + 1);
            EXPECT_LE(channelDistance(seam, above), 6) << c.name << " at x " << x << ", y " << c.seamY;
            EXPECT_LE(channelDistance(seam, below), 6) << c.name << " at x " << x << ", y " << c.seamY;
        }
    }
}

}  // namespace
