#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addLivesClip(rt::Movie&) {}

}  // namespace movie
