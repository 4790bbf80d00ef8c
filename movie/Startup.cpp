#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addStartup(rt::Movie&) {}

}  // namespace movie
