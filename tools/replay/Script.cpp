#include "tools/replay/Script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/cli/Quote.h"

namespace replay {
namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole text must be consumed and finite: "12px" and a leading '+' fail, and "nan" or "inf"
// parse but are rejected by the isfinite check.
bool toNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

[[noreturn]] void fail(std::int64_t line, const std::string& message) {
    throw ScriptError("line " + std::to_string(line) + ": " + message);
}

// ", got 'ARGUMENTS'" for a message about the arguments of the command in `w`; empty when it has none.
std::string given(const std::vector<std::string>& w) {
    if (w.size() < 2) return "";
    std::string args = w[1];
    // Words are joined while the text is under 80 characters; the word that crosses 80 is still
    // added, so the quoted text can run a little past it.
    for (std::size_t i = 2; i < w.size() && args.size() < 80; ++i) args += " " + w[i];
    return ", got " + cli::quoted(args);
}

Command parseLine(const std::vector<std::string>& w, std::int64_t line) {
    static const std::map<std::string, Command::Kind> kinds = {
        {"step", Command::Kind::Step},   {"start", Command::Kind::Start}, {"tap", Command::Kind::Tap},
        {"down", Command::Kind::Down},   {"move", Command::Kind::Move},   {"up", Command::Kind::Up},
        {"state", Command::Kind::State}, {"png", Command::Kind::Png},
    };
    auto it = kinds.find(w[0]);
    if (it == kinds.end()) fail(line, "unknown command " + cli::quoted(w[0]));
    Command c;
    c.kind = it->second;
    c.line = line;
    const std::size_t args = w.size() - 1;
    switch (c.kind) {
        case Command::Kind::Step: {
            double n = 0;
            // "2.5" fails the whole-number test, "1e3" passes as 1000, and "-0" passes as 0 steps.
            if (args != 1 || !toNumber(w[1], n) || n < 0 || n != std::floor(n) || n > 1e7)
                fail(line, "step wants one whole number of frame steps (0 to 10000000)" + given(w));
            c.count = long(n);
            break;
        }
        case Command::Kind::Start:
        case Command::Kind::State:
            if (args != 0) fail(line, w[0] + " takes no arguments" + given(w));
            break;
        case Command::Kind::Png:
            if (args != 1) fail(line, "png wants one file path (without spaces)" + given(w));
            // Words are split only at whitespace, so a NUL byte can sit inside one; the path would
            // be cut short where it is passed on as a C string.
            if (w[1].find('\0') != std::string::npos)
                fail(line, "png wants a file path without NUL bytes, got " + cli::quoted(w[1]));
            c.path = w[1];
            break;
        default:  // the pointer commands
            if (args != 2 || !toNumber(w[1], c.x) || !toNumber(w[2], c.y))
                fail(line, w[0] + " wants a stage point: two numbers X Y" + given(w));
            break;
    }
    return c;
}

}  // namespace

std::vector<Command> parseScript(std::istream& in) {
    std::vector<Command> commands;
    std::int64_t line = 0;
    for (std::string text; std::getline(in, text);) {
        ++line;
        if (line == 1 && text.starts_with("\xef\xbb\xbf")) text.erase(0, 3);
        // A '#' anywhere cuts the line, including one inside a png path.
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        auto w = words(text);
        if (!w.empty()) commands.push_back(parseLine(w, line));
    }
    return commands;
}

}  // namespace replay
