#pragma once
// Where the stage stands inside the window: scaled uniformly to fit, centred, black bars around it.
// The renderer draws it this way; input goes the other way, from a window point back to the stage.
#include <algorithm>

#include "runtime/Geometry.h"

namespace app {

struct Size {
    int w = 0, h = 0;
};

struct Letterbox {
    double scale = 1;
    double offsetX = 0, offsetY = 0;  // the stage's top left corner, in output pixels

    // The stage of `stage` pixels fitted into an output of `output` pixels.
    static Letterbox fit(Size output, Size stage = {320, 480}) {
        if (output.w <= 0 || output.h <= 0 || stage.w <= 0 || stage.h <= 0) return {};
        double s = std::min(double(output.w) / stage.w, double(output.h) / stage.h);
        return {s, (output.w - stage.w * s) / 2, (output.h - stage.h * s) / 2};
    }

    rt::Point toStage(rt::Point output) const {
        return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
    }
    rt::Point toOutput(rt::Point stage) const {
        return {stage.x * scale + offsetX, stage.y * scale + offsetY};
    }
};

// A point in window coordinates (what mouse events report) as a stage point. The drawable can be larger
// than the window on high-density screens, so the point is first brought to drawable pixels, where the
// letterbox is drawn. Points on the bars map outside 0..320 x 0..480, as a touch off the stage should.
inline rt::Point windowToStage(rt::Point window, Size windowSize, Size drawableSize,
                               Size stage = {320, 480}) {
    double kx = windowSize.w > 0 ? double(drawableSize.w) / windowSize.w : 1;
    double ky = windowSize.h > 0 ? double(drawableSize.h) / windowSize.h : 1;
    return Letterbox::fit(drawableSize, stage).toStage({window.x * kx, window.y * ky});
}

}  // namespace app
