#pragma once
// The built movie and small readers of its data: what a timeline shows on a frame, and the area a
// character covers when it first appears.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "movie/Build.h"
#include "movie/Content.h"
#include "runtime/Movie.h"
#include "runtime/TimelineState.h"

namespace screen_test {

inline const rt::Movie& builtMovie() {
    static std::shared_ptr<rt::Movie> m = movie::build();
    return *m;
}

// What a timeline shows on a frame, replayed from frame 1.
using rt::DepthState;
using rt::depthsAt;

// The area a character covers in its own coordinates when it appears: a button's up state, a clip's
// first frame, a text field's box.
inline rt::Rect boundsOf(const rt::Movie& m, rt::CharacterId id) {
    auto it = m.characters.find(id);
    if (it == m.characters.end()) return rt::Rect::empty();
    const rt::Character& c = it->second;
    rt::Rect r = rt::Rect::empty();
    if (auto* s = std::get_if<rt::ShapeDef>(&c)) return s->bounds();
    if (auto* mo = std::get_if<rt::MorphShapeDef>(&c)) return mo->bounds();
    if (auto* t = std::get_if<rt::TextDef>(&c)) return t->bounds;
    if (auto* e = std::get_if<rt::EditTextDef>(&c)) return e->box;
    if (auto* b = std::get_if<rt::ButtonDef>(&c)) {
        for (auto& rec : b->records)
            if (rec.states & rt::Up) r.include(rec.matrix.toAffine().apply(boundsOf(m, rec.character)));
    }
    if (auto* sp = std::get_if<rt::SpriteDef>(&c)) {
        for (auto& [depth, s] : depthsAt(*sp, 1)) r.include(s.matrix.toAffine().apply(boundsOf(m, s.character)));
    }
    return r;
}

inline void expectRectNear(const rt::Rect& got, const rt::Rect& want, double tol, const std::string& what) {
    EXPECT_NEAR(got.xmin, want.xmin, tol) << what << " left";
    EXPECT_NEAR(got.xmax, want.xmax, tol) << what << " right";
    EXPECT_NEAR(got.ymin, want.ymin, tol) << what << " top";
    EXPECT_NEAR(got.ymax, want.ymax, tol) << what << " bottom";
}

}  // namespace screen_test
