#pragma once
// The movie as the tests read it: the whole built movie, or one part of it built alone, each made once
// per test program, and its characters looked up by kind.
#include <memory>
#include <stdexcept>
#include <string>

#include "movie/Content.h"
#include "runtime/Movie.h"

namespace testkit {

// The whole movie, without the game's class bindings.
inline const rt::Movie& builtMovie() {
    static const std::shared_ptr<rt::Movie> m = movie::build();
    return *m;
}

// A movie holding only what one part's add function defines, e.g. partMovie<movie::addSubjects>().
template <void (*Add)(rt::Movie&)>
const rt::Movie& partMovie() {
    static const rt::Movie m = [] {
        rt::Movie part;
        Add(part);
        return part;
    }();
    return m;
}

// The character `id` as a T; throws naming the id when it is missing or of another kind.
template <class T>
const T& defined(const rt::Movie& m, rt::CharacterId id, const char* kind) {
    const T* c = m.find<T>(id);
    if (!c) throw std::runtime_error(std::string("no ") + kind + " " + std::to_string(id));
    return *c;
}

inline const rt::SpriteDef& sprite(rt::CharacterId id, const rt::Movie& m = builtMovie()) {
    return defined<rt::SpriteDef>(m, id, "clip");
}

inline const rt::ButtonDef& button(rt::CharacterId id, const rt::Movie& m = builtMovie()) {
    return defined<rt::ButtonDef>(m, id, "button");
}

}  // namespace testkit
