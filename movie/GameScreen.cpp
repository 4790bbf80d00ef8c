#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addGameScreen(rt::Movie&) {}

}  // namespace movie
