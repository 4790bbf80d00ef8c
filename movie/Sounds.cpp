#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addSounds(rt::Movie&) {}

}  // namespace movie
