#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addFonts(rt::Movie&) {}

}  // namespace movie
