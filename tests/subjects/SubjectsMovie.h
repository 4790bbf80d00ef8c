#pragma once
// The subjects' and scenes' parts of the movie on their own, built once per test program.
#include "movie/Content.h"
#include "runtime/Movie.h"

namespace subjects_test {

inline const rt::Movie& subjectsMovie() {
    static const rt::Movie m = [] {
        rt::Movie movie;
        movie::addSubjects(movie);
        return movie;
    }();
    return m;
}

inline const rt::Movie& scenesMovie() {
    static const rt::Movie m = [] {
        rt::Movie movie;
        movie::addScenes(movie);
        return movie;
    }();
    return m;
}

}  // namespace subjects_test
