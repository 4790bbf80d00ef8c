#pragma once
// Comparing rectangles side by side, each side named in the failure message.
#include <gtest/gtest.h>

#include <string>

#include "runtime/Geometry.h"

namespace testkit {

inline void expectRectNear(const rt::Rect& got, const rt::Rect& want, double tol,
                           const std::string& what = {}) {
    EXPECT_NEAR(got.xmin, want.xmin, tol) << what << " left";
    EXPECT_NEAR(got.xmax, want.xmax, tol) << what << " right";
    EXPECT_NEAR(got.ymin, want.ymin, tol) << what << " top";
    EXPECT_NEAR(got.ymax, want.ymax, tol) << what << " bottom";
}

}  // namespace testkit
