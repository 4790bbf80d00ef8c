#pragma once
// The game's state as one JSON line: the counters of the game, the texts shown, where every named
// object of the main timeline stands, and the sounds.
#include <cstddef>
#include <string>

#include "runtime/Player.h"

namespace replay {

class StateReport {
  public:
    // One line of JSON for the player's state now. The sound log part holds the events since the
    // previous call.
    std::string write(rt::Player& player);

  private:
    std::size_t soundLogSeen_ = 0;
};

}  // namespace replay
