#pragma once
// The built movie and small readers of its data: what a timeline shows on a frame, the area a
// character covers when it first appears, and the game screen on its own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "runtime/Movie.h"
#include "runtime/TimelineState.h"
#include "tests/common/BuiltMovie.h"
#include "tests/common/RectChecks.h"

namespace screen_test {

using testkit::builtMovie;
using testkit::button;
using testkit::defined;
using testkit::expectRectNear;
using testkit::sprite;

// What a timeline shows on a frame, replayed from frame 1.
using rt::depthsAt;
using rt::DepthState;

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
        for (auto& [depth, s] : depthsAt(*sp, 1))
            r.include(s.matrix.toAffine().apply(boundsOf(m, s.character)));
    }
    return r;
}

// The game screen alone: the built movie's characters with a one-frame main timeline holding what main
// frame 301 places.
inline std::shared_ptr<rt::Movie> gameScreenAlone() {
    auto m = std::make_shared<rt::Movie>(builtMovie());
    m->mainTimeline.frames.assign(1, {});
    for (auto& tag : builtMovie().mainTimeline.frames.at(300).tags)
        if (std::holds_alternative<rt::PlaceTag>(tag)) m->mainTimeline.frames[0].tags.push_back(tag);
    return m;
}

}  // namespace screen_test
