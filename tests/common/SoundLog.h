#pragma once
// What a player's mixer was asked to do, as the tests compare it.
#include <string>
#include <vector>

#include "runtime/Player.h"

namespace testkit {

// The sounds started, by name, in order, with "stop_all" where everything was silenced.
inline std::vector<std::string> soundStarts(rt::Player& p) {
    std::vector<std::string> out;
    for (auto& e : p.mixer().log())
        out.push_back(e.kind == rt::SoundEvent::Kind::Start ? e.name : "stop_all");
    return out;
}

}  // namespace testkit
