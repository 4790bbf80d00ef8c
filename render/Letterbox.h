#pragma once
// Where the stage stands in an output: scaled uniformly to fit, centred, with bars on the two sides that
// are left over. Drawing uses it to place the stage, input to bring a point on the output back to the stage.
#include <algorithm>

#include "runtime/Geometry.h"

namespace render {

struct Letterbox {
    double scale = 1;
    double x = 0, y = 0;  // the stage's top left corner, in output pixels

    // A stage of `stageW` x `stageH` pixels fitted into an output of `outW` x `outH`; an empty output or
    // stage gives the identity.
    static Letterbox fit(double outW, double outH, double stageW, double stageH) {
        if (!(outW > 0 && outH > 0 && stageW > 0 && stageH > 0)) return {};
        double s = std::min(outW / stageW, outH / stageH);
        return {s, (outW - stageW * s) / 2, (outH - stageH * s) / 2};
    }

    rt::Point toStage(rt::Point output) const { return {(output.x - x) / scale, (output.y - y) / scale}; }
    rt::Point toOutput(rt::Point stage) const { return {stage.x * scale + x, stage.y * scale + y}; }
    // The map from stage pixels to output pixels.
    rt::Affine affine() const { return {scale, 0, 0, scale, x, y}; }
};

}  // namespace render
