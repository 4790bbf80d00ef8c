/*
 * Builds the game's movie. movie::build makes the content, and bindClasses then fills the movie's
 * class table with one factory per id: MainTimeline for id 0 and a symbol class for each symbol
 * id. makeMovie runs the two in that order.
 */
#include "game/Game.h"

#include "game/MainTimeline.h"
#include "game/SymbolClasses.h"
#include "movie/Content.h"
#include "movie/Ids.h"

namespace morvenda_fla {

namespace {
template <class T>
rt::ClassFactory factory() {
    // Each call of the returned factory makes a new, separately owned instance of T.
    return [] { return std::make_shared<T>(); };
}
}  // namespace

void bindClasses(rt::Movie& movie) {
    namespace ids = movie::ids;
    movie.classes[0] = factory<MainTimeline>();
    movie.classes[ids::kTagline] = factory<S_22>();
    movie.classes[ids::kPhotoClip] = factory<sprite127_78>();
    movie.classes[ids::kLivesClip] = factory<sprite151_70>();
    movie.classes[ids::kMusicClip] = factory<sprite61_61>();
    movie.classes[ids::kCoche1] = factory<sprite184_54>();
    movie.classes[ids::kAnimal] = factory<sprite192_51>();
    movie.classes[ids::kCoche3] = factory<sprite195_48>();
    movie.classes[ids::kCoche2] = factory<sprite196_45>();
    movie.classes[ids::kAvion2] = factory<sprite201_42>();
    movie.classes[ids::kAvion1] = factory<sprite206_39>();
    movie.classes[ids::kAvion3] = factory<sprite211_36>();
}

std::shared_ptr<const rt::Movie> makeMovie() {
    auto m = movie::build();
    // Binding has to happen here, before the hand-off, because the returned pointer to a const
    // movie no longer lets the class table change.
    bindClasses(*m);
    return m;
}

}  // namespace morvenda_fla
