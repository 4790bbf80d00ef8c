#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addScenes(rt::Movie&) {}

}  // namespace movie
