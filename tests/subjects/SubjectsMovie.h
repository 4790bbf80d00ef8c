#pragma once
// The subjects' and scenes' parts of the movie on their own, built once per test program.
#include "movie/Content.h"
#include "runtime/Movie.h"
#include "tests/common/BuiltMovie.h"

namespace subjects_test {

inline const rt::Movie& subjectsMovie() { return testkit::partMovie<movie::addSubjects>(); }
inline const rt::Movie& scenesMovie() { return testkit::partMovie<movie::addScenes>(); }

// A clip of the subjects' part.
inline const rt::SpriteDef& sprite(rt::CharacterId id) { return testkit::sprite(id, subjectsMovie()); }

}  // namespace subjects_test
