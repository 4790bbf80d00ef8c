#pragma once
// Every sound the game uses, as rendered float samples at their final rate and length.
#include <cstddef>
#include <vector>

#include "movie/gen/sounds/Score.h"

namespace sounds {

// The four background pieces (k = 1..4), each a whole number of bars that fills the loop exactly.
Piece musicPiece(int k);

// The shutter button's click-clack and the restart button's blip, mono.
Samples shutterClick(double rate, size_t samples);
Samples restartBlip(double rate, size_t samples);

// The two intro jingles of the logo, as {left, right}.
std::vector<Samples> firstJingle(double rate, size_t samples);
std::vector<Samples> secondJingle(double rate, size_t samples);

}  // namespace sounds
