/*
 * Parses the command-line words after the program name into an action (run, help, version or
 * error) and the options to run with. The first help or version word returns at once, the first
 * bad word stops parsing with a message, and a repeated option keeps its last value.
 */
#pragma once
// Command-line options of the window front end. Parsing is kept apart from SDL so it can be checked alone.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cli/Quote.h"

namespace app {

struct Options {
    double scale = 2;  // the window starts at 320*scale by 480*scale
    long frames = 0;   // quit after this many frame steps; 0: run until the window closes
};

struct ParsedOptions {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    Options options;
    std::string error;  // for Action::Error
};

inline const char* usageText() {
    return "Usage: morvenda [OPTIONS]\n"
           "Plays Foto al Vuelo in a window.\n"
           "\n"
           "Options:\n"
           "  --scale K    start with a window of 320K x 480K pixels (default 2; 0.5 to 8)\n"
           "  --frames N   quit after N frame steps and print what the run cost\n"
           "               (steps, drawings, bytes uploaded, peak memory) on stderr\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n"
           "\n"
           "Tap or click to play; Escape or closing the window quits.\n";
}

namespace detail {

inline bool parseNumber(std::string_view text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed and the value finite, so "3x", "" and "inf" fail; from_chars
    // also accepts no leading '+' or spaces.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace detail

// Options from argv[1..]; both "--scale 3" and "--scale=3" are accepted.
inline ParsedOptions parseOptions(const std::vector<std::string_view>& args) {
    ParsedOptions result;
    auto fail = [&result](std::string message) {
        result.action = ParsedOptions::Action::Error;
        result.error = std::move(message);
        // Returns a copy of result, so each failure site can return fail(...) directly.
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool hasValue = false;
        // Only words beginning with "--" are split at their first '='; "--scale=" leaves an empty
        // value, which the number check rejects.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        if (arg == "--help" || arg == "-h") {
            result.action = ParsedOptions::Action::Help;
            return result;
        }
        if (arg == "--version") {
            result.action = ParsedOptions::Action::Version;
            return result;
        }
        if (!arg.starts_with("-")) return fail("unexpected argument " + cli::quoted(arg));
        // The message quotes the word as given, with any =value still attached.
        if (arg != "--scale" && arg != "--frames") return fail("unknown option " + cli::quoted(args[i]));
        if (!hasValue) {
            if (i + 1 == args.size()) return fail(std::string(arg) + " needs a value");
            // The next word is taken as the value even when it looks like an option, as in
            // "--scale --frames", which then fails the number check.
            value = args[++i];
        }
        double number = 0;
        if (arg == "--scale") {
            if (!detail::parseNumber(value, number) || number < 0.5 || number > 8)
                return fail("--scale wants a number from 0.5 to 8, not " + cli::quoted(value));
            result.options.scale = number;
        } else {
            // Exponent forms are accepted when whole, so "1e3" gives 1000 while "2.5" fails; the
            // 1e9 cap keeps the conversion to long in range.
            if (!detail::parseNumber(value, number) || number < 1 || number != std::floor(number) ||
                number > 1e9)
                return fail("--frames wants a whole number of at least 1, not " + cli::quoted(value));
            result.options.frames = long(number);
        }
    }
    return result;
}

}  // namespace app
