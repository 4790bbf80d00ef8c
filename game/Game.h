#pragma once
// The game's movie: the movie's content with the game's classes bound to their symbols.
#include <memory>

#include "runtime/Movie.h"

namespace morvenda_fla {

// Binds the document class to the main timeline (id 0) and each symbol class to its symbol.
void bindClasses(rt::Movie& movie);

// The complete movie, ready for a player.
std::shared_ptr<const rt::Movie> makeMovie();

}  // namespace morvenda_fla
