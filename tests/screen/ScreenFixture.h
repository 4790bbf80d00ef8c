#pragma once
// The built movie and small readers of its data: what a timeline shows on a frame, and the area a
// character covers when it first appears.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "movie/Content.h"
#include "runtime/Movie.h"

namespace screen_test {

inline const rt::Movie& builtMovie() {
    static std::shared_ptr<rt::Movie> m = movie::build();
    return *m;
}

struct Shown {
    rt::CharacterId character = 0;
    rt::Matrix matrix{};
    uint16_t ratio = 0;
    std::string name;
    int placedOn = 0;  // the frame that placed this instance
};

// What stands at each depth on `frame`, from frame 1's records onwards.
inline std::map<uint16_t, Shown> shownAt(const rt::SpriteDef& sprite, int frame) {
    std::map<uint16_t, Shown> list;
    for (int f = 1; f <= frame; ++f) {
        for (const rt::FrameTag& tag : sprite.frames.at(f - 1).tags) {
            if (auto* rm = std::get_if<rt::RemoveTag>(&tag)) {
                list.erase(rm->depth);
            } else if (auto* p = std::get_if<rt::PlaceTag>(&tag)) {
                Shown& s = list[p->depth];
                if (!p->move) s = Shown{p->character, {}, 0, p->name, f};
                if (p->matrix) s.matrix = *p->matrix;
                if (p->ratio) s.ratio = *p->ratio;
            }
        }
    }
    return list;
}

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
        for (auto& [depth, s] : shownAt(*sp, 1)) r.include(s.matrix.toAffine().apply(boundsOf(m, s.character)));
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
