#include "movie/Characters.h"
#include "movie/Content.h"
#include "movie/Ids.h"

namespace movie {

// The faces the movie's texts ask for, each standing in with a free font of the same character:
// a geometric display sans, a bold casual lettering (both weights share one file) and a bold brush script.
void addFonts(rt::Movie& m) {
    define(m, ids::kFontBusorama, rt::FontDef{"Busorama Md BT", "fonts/busorama.ttf"});
    define(m, ids::kFontBalloonBd, rt::FontDef{"Balloon Bd BT", "fonts/balloon.otf"});
    define(m, ids::kFontBalloonXBd, rt::FontDef{"Balloon XBd BT", "fonts/balloon.otf"});
    define(m, ids::kFontForte, rt::FontDef{"Forte", "fonts/forte.otf"});
}

}  // namespace movie
