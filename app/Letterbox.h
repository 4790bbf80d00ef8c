#pragma once
// Sizes in the window and the way back from a window point to the stage, through the renderer's letterbox.
#include "render/Letterbox.h"
#include "runtime/Geometry.h"

namespace app {

struct Size {
    int w = 0, h = 0;
};

// A point in window coordinates (what mouse events report) as a point on a stage of `stage` pixels. The
// drawable can be larger than the window on high-density screens, so the point is first brought to
// drawable pixels, where the stage is letterboxed. Points on the bars map off the stage, as a touch off
// the stage should.
inline rt::Point windowToStage(rt::Point window, Size windowSize, Size drawableSize, Size stage) {
    double kx = windowSize.w > 0 ? double(drawableSize.w) / windowSize.w : 1;
    double ky = windowSize.h > 0 ? double(drawableSize.h) / windowSize.h : 1;
    return render::Letterbox::fit(drawableSize.w, drawableSize.h, stage.w, stage.h)
        .toStage({window.x * kx, window.y * ky});
}

}  // namespace app
