#pragma once
// The replay script: one command a line, '#' starts a comment, blank lines are ignored.
//   step N        run N frame steps
//   start         step to the title screen and tap its start button
//   tap X Y       touch down and up at stage point (X, Y)
//   down X Y      touch down only
//   move X Y      slide the touch
//   up X Y        lift the touch
//   state         print the game's state as one JSON line
//   png PATH      write the stage as last drawn
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

struct Command {
    enum class Kind { Step, Start, Tap, Down, Move, Up, State, Png };
    Kind kind = Kind::Step;
    std::int64_t line = 0;  // 1-based line of the script
    long count = 0;         // Step
    double x = 0, y = 0;    // Tap, Down, Move, Up
    std::string path;       // Png
};

// A script error, its message starting with "line N: ".
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the whole script, skipping a UTF-8 byte-order mark at its start; throws ScriptError at the
// first bad line.
std::vector<Command> parseScript(std::istream& in);

}  // namespace replay
