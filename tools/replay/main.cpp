// morvenda-replay: plays Foto al Vuelo headless from a script of frame steps, taps, state dumps and
// pictures, for tests, screenshots and bug reports.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/replay/Replay.h"
#include "tools/replay/Script.h"

namespace {

const char* kUsage =
    "Usage: morvenda-replay [--scale K] [SCRIPT]\n"
    "Plays the game headless, driven by SCRIPT (standard input when absent or '-').\n"
    "\n"
    "Script commands, one a line ('#' starts a comment):\n"
    "  step N      run N frame steps (step n at n * 1000/24 ms)\n"
    "  start       step to the title screen and tap its start button\n"
    "  tap X Y     touch down and up at stage point (X, Y)\n"
    "  down X Y    touch down;  move X Y: slide;  up X Y: lift\n"
    "  state       print the game's state as one line of JSON\n"
    "  png PATH    write the stage as drawn after the last frame step\n"
    "\n"
    "Options:\n"
    "  --scale K   pictures of 320K x 480K pixels (default 1; 0.25 to 8)\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 a command failed, 2 bad options or a bad script line.\n";

int usageError(const std::string& message) {
    std::fprintf(stderr, "morvenda-replay: %s\n\n%s", message.c_str(), kUsage);
    return 2;
}

bool parseScale(std::string_view text, double& scale) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
    return ec == std::errc() && end == text.data() + text.size() && scale >= 0.25 && scale <= 8;
}

int runScript(std::istream& in, double scale) {
    try {
        auto commands = replay::parseScript(in);
        replay::Replay replay(scale);
        replay.run(commands, std::cout);
        return 0;
    } catch (const replay::ScriptError& e) {
        std::fprintf(stderr, "morvenda-replay: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvenda-replay: %s\n", e.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    double scale = 1;
    std::string script;
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("morvenda-replay %s\n", MORVENDA_VERSION);
            return 0;
        }
        if (arg == "--scale" || arg.starts_with("--scale=")) {
            std::string_view value = arg.size() > 7 ? arg.substr(8) : (i + 1 < argc ? argv[++i] : "");
            if (!parseScale(value, scale)) return usageError("--scale wants a number from 0.25 to 8");
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option '" + std::string(arg) + "'");
        } else if (haveScript) {
            return usageError("more than one script given");
        } else {
            script = arg;
            haveScript = true;
        }
    }
    if (!haveScript || script == "-") return runScript(std::cin, scale);
    std::ifstream file(script);
    if (!file) {
        std::fprintf(stderr, "morvenda-replay: cannot read '%s'\n", script.c_str());
        return 2;
    }
    return runScript(file, scale);
}
