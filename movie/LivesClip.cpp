// The lives clip: three camera icons in the bottom bar, one fewer on each later frame. The game picks
// the frame with gotoAndStop (misses plus one), so each frame must be right when reached by a goto.
#include "movie/Characters.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/TimelineWriter.h"

namespace movie {
namespace {

constexpr rt::CharacterId kCameraIcon = 4030;
constexpr double kIconScale = 0.4433;

// Depths of the icons placed on frame 1: middle, left, right.
constexpr uint16_t kMiddle = 155, kLeft = 310, kRight = 465;

rt::Matrix iconAt(double x) { return rt::Matrix::at(x, -0.2, kIconScale, kIconScale); }

}  // namespace

void addLivesClip(rt::Movie& m) {
    define(m, kCameraIcon, svgDrawing("drawings/camera.svg", {-48, -71, 49, 72}));

    rt::SpriteDef clip;
    TimelineWriter t(clip);
    t.setFrameCount(4);
    t.place(1, kMiddle, kCameraIcon, iconAt(-0.05));
    t.place(1, kLeft, kCameraIcon, iconAt(-56.05));
    t.place(1, kRight, kCameraIcon, iconAt(55.95));
    // The first miss takes the right icon away and slides the left one into its place.
    t.remove(2, kRight).move(2, kLeft, iconAt(55.95));
    t.remove(3, kLeft);
    t.remove(4, kMiddle);
    define(m, ids::kLivesClip, std::move(clip));
}

}  // namespace movie
