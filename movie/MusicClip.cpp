#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addMusicClip(rt::Movie&) {}

}  // namespace movie
