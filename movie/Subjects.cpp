#include "movie/Content.h"

namespace movie {

// Placeholder until this area's content lands.
void addSubjects(rt::Movie&) {}

}  // namespace movie
