// morvenda-replay: plays Foto al Vuelo headless from a script of frame steps, taps, state dumps and
// pictures, for tests, screenshots and bug reports.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "tools/cli/Quote.h"
#include "tools/replay/Replay.h"
#include "tools/replay/Script.h"

namespace {

// Its exit statuses are the ones `usageError`, `runScript` and `main` return.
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
    "Exit status: 0 done, 1 a command failed or the output could not be written in full,\n"
    "2 bad options, a script that cannot be read in full or a bad script line.\n";

void message(const std::string& text) { std::fprintf(stderr, "morvenda-replay: %s\n", text.c_str()); }

// Every option error ends with status 2 and the usage text on standard error.
int usageError(const std::string& text) {
    message(text);
    std::fprintf(stderr, "\n%s", kUsage);
    return 2;
}

bool parseScale(std::string_view text, double& scale) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // The whole value must be a number in 0.25 to 8: "2x", "" and "10" fail.
    return ec == std::errc() && end == text.data() + text.size() && scale >= 0.25 && scale <= 8;
}

// Reads everything from `fd` into `text`; on failure returns the reason.
std::string readAll(int fd, std::string& text) {
    char buf[65536];
    while (true) {
        // A read interrupted by a signal is retried; 0 bytes means end of input.
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) {
            text.append(buf, std::size_t(n));
        } else if (n == 0) {
            return "";
        } else if (errno != EINTR) {
            return std::strerror(errno);
        }
    }
}

// The whole script from `path` ("-": standard input); false after a message when it cannot be read.
bool readScript(const std::string& path, std::string& text) {
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : cli::quoted(path);
    int fd = standardInput ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // When the open fails, its reason is taken at once and readAll is skipped.
    std::string error = fd == -1 ? std::strerror(errno) : "";
    if (error.empty()) error = readAll(fd, text);
    // Standard input is left open; only a file opened here is closed.
    if (fd != -1 && !standardInput) close(fd);
    if (error.empty()) return true;
    message("cannot read " + name + ": " + error);
    return false;
}

// Flushes and closes standard output; false after a message when anything written was lost. Closing
// an output that was closed from the start loses nothing once the flush has gone through.
bool finishOutput() {
    errno = 0;
    std::cout.flush();
    // Both buffers are checked: the help and version texts go through stdio, the state lines
    // through std::cout.
    bool ok = bool(std::cout) && std::fflush(stdout) == 0 && !std::ferror(stdout);
    int error = errno;
    // EBADF means standard output was closed from the start; once the flush succeeded, that is not
    // counted as lost output.
    if (std::fclose(stdout) != 0 && ok && errno != EBADF) {
        ok = false;
        error = errno;
    }
    if (!ok)
        message(std::string("cannot write to standard output") +
                (error ? std::string(": ") + std::strerror(error) : std::string()));
    return ok;
}

int runScript(const std::string& path, double scale) {
    std::string text;
    // An unreadable script ends before the game is built, so nothing is written to standard
    // output.
    if (!readScript(path, text)) return 2;
    try {
        std::istringstream in(std::move(text));
        // The whole script is parsed before the Replay is built, so a bad line anywhere stops the
        // run before any command prints a state line.
        auto commands = replay::parseScript(in);
        replay::Replay replay(scale);
        replay.run(commands, std::cout);
    } catch (const replay::ScriptError& e) {
        message(e.what());
        return 2;
    } catch (const std::exception& e) {
        message(e.what());
        return 1;
    }
    return finishOutput() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    double scale = 1;
    std::string script = "-";
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            // Help and version end at once; arguments after them are not checked.
            return finishOutput() ? 0 : 1;
        }
        if (arg == "--version") {
            std::printf("morvenda-replay %s\n", MORVENDA_VERSION);
            return finishOutput() ? 0 : 1;
        }
        if (arg == "--scale" || arg.starts_with("--scale=")) {
            // "--scale" as the last argument has no value to take.
            if (arg == "--scale" && i + 1 == argc) return usageError("--scale needs a value");
            // substr(8) skips "--scale="; "--scale=" alone leaves an empty value, which parseScale
            // rejects.
            std::string_view value = arg == "--scale" ? std::string_view(argv[++i]) : arg.substr(8);
            if (!parseScale(value, scale))
                return usageError("--scale wants a number from 0.25 to 8, not " + cli::quoted(value));
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option " + cli::quoted(arg));
        } else if (haveScript) {
            // A second script path is refused rather than replacing the first.
            return usageError("unexpected argument " + cli::quoted(arg) + ": one script at most");
        } else {
            script = arg;
            haveScript = true;
        }
    }
    return runScript(script, scale);
}
