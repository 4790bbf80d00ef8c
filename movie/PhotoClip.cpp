#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addPhotoClip(rt::Movie&) {}

}  // namespace movie
