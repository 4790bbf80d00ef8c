// The headless replay tool, run as a program on small scripts: its state lines, its errors, its
// pictures, its options, and what it does when its input or output fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Process.h"

namespace {

using Json = nlohmann::ordered_json;

// MORVENDA_BINARY_DIR is a build-time string macro; adjacent string literals join it to the tool's
// relative path at compile time.
const std::string kReplay = MORVENDA_BINARY_DIR "/tools/morvenda-replay";
// The title screen's start button stands here from frame 300 on.
const std::string kStartButton = "160 347.15";

// Builds the command line as tool, extra args, then "-" so the script comes from standard input.
// For example, replay(s, {"--scale", "2"}) runs "morvenda-replay --scale 2 -" with s on stdin.
// `args` is taken by value, so the inserts never touch the caller's vector.
testproc::Result replay(const std::string& script, std::vector<std::string> args = {}) {
    args.insert(args.begin(), kReplay);
    args.push_back("-");
    return testproc::run(args, script);
}

// Each line of `text` as a JSON document; throws on anything that is not JSON.
std::vector<Json> parseLines(const std::string& text) {
    std::vector<Json> out;
    std::istringstream in(text);
    // Json::parse throws on a malformed line, so a stray non-JSON line fails the test loudly
    // instead of being skipped. A trailing newline adds no empty line, because getline stops at
    // end of input.
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
}

// EXPECT rather than ASSERT, so a nonzero status is reported with the tool's error text attached,
// and the output is still parsed.
std::vector<Json> states(const std::string& script) {
    auto r = replay(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return parseLines(r.out);
}

// JSON has no NaN number, so the tool writes NaN as the string "NaN". A coordinate is therefore
// either a number or that exact string.
bool isNumberOrNaN(const Json& j) { return j.is_number() || j == "NaN"; }

// The first line of what the tool wrote on standard error.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Before any frame runs, the state line has all fifteen keys. ordered_json keeps the order the
// tool wrote them, so the vector comparison checks the order as well as the set.
TEST(ReplayState, BeforePlayEveryKeyIsThereWithItsType) {
    auto lines = states("state\n");
    ASSERT_EQ(lines.size(), 1u);
    const Json& s = lines[0];
    std::vector<std::string> keys;
    for (const auto& [k, v] : s.items()) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"step", "main_frame", "nivel", "fallos", "puntos", "bonifica",
                                        "intervalo", "personaje", "escenario", "cajan_puntos",
                                        "cajan_bonifica", "intervals", "objects", "sounds", "sound_log"}));
    EXPECT_EQ(s.at("step"), 0);
    EXPECT_EQ(s.at("main_frame"), 1);
    for (const char* k : {"nivel", "fallos", "puntos", "bonifica"}) EXPECT_EQ(s.at(k), "NaN") << k;
    for (const char* k : {"intervalo", "personaje", "escenario"}) EXPECT_TRUE(s.at(k).is_null()) << k;
    EXPECT_EQ(s.at("cajan_puntos"), "");
    EXPECT_EQ(s.at("cajan_bonifica"), "");
    EXPECT_TRUE(s.at("objects").is_object());
    EXPECT_TRUE(s.at("sounds").is_array());
    EXPECT_TRUE(s.at("sound_log").is_array());
}

TEST(ReplayState, StartReachesTheGameScreenAtLevelOne) {
    // After start the main timeline sits on frame 301, one past the title screen's frame 300. A
    // later "step 3" advances the step counter by exactly three: if the first line reports step s,
    // the second reports s + 3.
    auto lines = states("start\nstate\nstep 3\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    const Json& s = lines[0];
    EXPECT_EQ(s.at("main_frame"), 301);
    EXPECT_EQ(s.at("nivel"), 1);
    EXPECT_EQ(s.at("bonifica"), 5000);
    EXPECT_TRUE(s.at("intervalo").is_number());
    EXPECT_EQ(s.at("personaje"), "animal");
    EXPECT_EQ(s.at("escenario"), "sabana");
    EXPECT_EQ(s.at("intervals"), 1);
    EXPECT_EQ(lines[1].at("step"), s.at("step").get<int>() + 3);

    const Json& objects = s.at("objects");
    for (const char* name : {"hacerfoto", "animal", "sabana", "foto", "vida", "cajan_puntos", "musica1"}) {
        ASSERT_TRUE(objects.contains(name)) << name;
        EXPECT_TRUE(isNumberOrNaN(objects.at(name).at("x")) && isNumberOrNaN(objects.at(name).at("y")))
            << name;
    }
    EXPECT_EQ(objects.at("hacerfoto").at("x"), 160);
    EXPECT_EQ(objects.at("hacerfoto").at("y"), 320);
    // Objects without a timeline omit the "frame" key entirely rather than writing null.
    EXPECT_FALSE(objects.at("hacerfoto").contains("frame")) << "a button has no timeline";
    EXPECT_TRUE(objects.at("vida").at("playing").is_boolean());
    // A subject clip reports its moving child; other clips have none.
    const Json& moving = objects.at("animal").at("movimiento");
    for (const char* k : {"x", "frame", "playing"}) EXPECT_TRUE(moving.contains(k)) << k;
    EXPECT_FALSE(objects.at("vida").contains("movimiento"));
}

TEST(ReplayState, SoundLogHoldsOnlyEventsSinceThePreviousState) {
    // 300 steps run the start-up. The first state line drains the sound log, so a second state
    // line written right after it holds an empty log.
    auto lines = states("step 300\nstate\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    const Json& log = lines[0].at("sound_log");
    ASSERT_FALSE(log.empty()) << "the start-up plays its jingles";
    for (const Json& e : log) {
        // Each event is [step, kind, ...]. For "start", e.at(2) throws if the name is missing, so
        // a short event fails the test.
        ASSERT_GE(e.size(), 2u);
        EXPECT_TRUE(e[0].is_number_integer());
        EXPECT_LE(e[0], 300);
        if (e[1] == "start") {
            EXPECT_TRUE(e.at(2).is_string());
        } else {
            EXPECT_EQ(e[1], "stop_all");
        }
    }
    EXPECT_TRUE(lines[1].at("sound_log").empty());
}

TEST(ReplayInput, TapsAndSlidesReachTheGame) {
    // On the title screen: a touch that slides off the start button does nothing, a tap starts the game.
    auto lines =
        states("step 400\ndown " + kStartButton + "\nup 10 10\nstate\ntap " + kStartButton + "\nstate\n");
    // "up 10 10" releases the touch far from the button, so the title stays on frame 300. The tap
    // (press and release on the button) moves it to 301 while the step count stays 400.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("main_frame"), 300);
    EXPECT_EQ(lines[1].at("main_frame"), 301);
    EXPECT_EQ(lines[1].at("step"), 400) << "input runs no frame step";
}

TEST(ReplayScript, CommentsBlankLinesAndSpacingAreIgnored) {
    // Only "step 2" survives: the comment after '#', the blank line, the tab-only line and the
    // runs of spaces are all dropped.
    auto lines = states("# a comment\n\n   step   2   # two steps\n\t\nstate\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("step"), 2);
}

TEST(ReplayScript, AByteOrderMarkAtTheStartIsSkipped) {
    auto lines = states("\xef\xbb\xbfstep 1\nstate\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("step"), 1);
    // Anywhere but the very first bytes, the same bytes make an unrecognised line. The whole
    // script is then rejected with status 2.
    EXPECT_EQ(replay("state\n\xef\xbb\xbfstep 1\n").exitCode, 2) << "only at the start of the script";
}

TEST(ReplayScript, BadLineIsReportedWithItsNumberBeforeAnythingRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown command"}, {"step", "step"},       {"step -1", "step"}, {"step 2.5", "step"},
        {"step 1 2", "step"},          {"step 1e99", "step"},  {"tap 1", "tap"},    {"tap a b", "tap"},
        {"down 1 2 3", "down"},        {"state now", "state"}, {"png", "png"},      {"start 5", "start"},
    };
    for (auto [line, mention] : cases) {
        auto r = replay("state\n# fine so far\n" + std::string(line) + "\nstate\n");
        EXPECT_EQ(r.exitCode, 2) << line;
        EXPECT_NE(r.err.find("line 3: "), std::string::npos) << line << ": " << r.err;
        EXPECT_NE(r.err.find(mention), std::string::npos) << line << ": " << r.err;
        EXPECT_EQ(r.out, "") << line;
    }
}

struct PngInfo {
    bool isPng = false;
    uint32_t width = 0, height = 0;
};

// Follows the PNG layout: an 8-byte signature, the first chunk's 4-byte length, then its type
// "IHDR" at offset 12. Width sits at offset 16 and height at offset 20, both big-endian. Anything
// shorter than 24 bytes or not matching returns isPng false with zero sizes.
PngInfo readPngHeader(const std::string& path) {
    std::string bytes = testproc::readFile(path);
    PngInfo info;
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return info;
    auto be32 = [&bytes](std::size_t at) {
        uint32_t v = 0;
        // Big-endian assembly: the bytes 00 00 01 40 give 0x140, which is 320.
        for (int i = 0; i < 4; ++i) v = v << 8 | uint8_t(bytes[at + i]);
        return v;
    };
    return {true, be32(16), be32(20)};
}

TEST(ReplayScript, StartFailsWhenTheTitleScreenNeverComes) {
    // After the first start the main timeline stays on the game screen.
    auto r = replay("start\nstate\nstart\nstate\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("line 3: "), std::string::npos) << r.err;
    EXPECT_EQ(parseLines(r.out).size(), 1u) << "the commands before it ran";
}

TEST(ReplayPng, WritesTheStageAtTheScaleGiven) {
    testproc::TempDir dir;
    const std::pair<std::vector<std::string>, std::pair<uint32_t, uint32_t>> cases[] = {
        {{}, {320, 480}}, {{"--scale", "2"}, {640, 960}}, {{"--scale=0.5"}, {160, 240}}};
    for (const auto& [args, size] : cases) {
        // Every case writes the same path; each run overwrites the file before its header is read.
        auto r = replay("step 5\npng " + dir.file("stage.png") + "\n", args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        PngInfo png = readPngHeader(dir.file("stage.png"));
        EXPECT_TRUE(png.isPng);
        EXPECT_EQ(png.width, size.first);
        EXPECT_EQ(png.height, size.second);
    }
}

TEST(ReplayPng, ShowsTheLastDrawingNotInputSinceIt) {
    testproc::TempDir dir;
    // The png right after the tap, with no step between, must equal the title picture byte for
    // byte. Only after "step 1" does the picture change.
    auto r = replay("step 400\npng " + dir.file("title.png") + "\ntap " + kStartButton + "\npng " +
                    dir.file("tapped.png") + "\nstep 1\npng " + dir.file("game.png") + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string title = testproc::readFile(dir.file("title.png"));
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(testproc::readFile(dir.file("tapped.png")), title);
    EXPECT_NE(testproc::readFile(dir.file("game.png")), title);
}

TEST(ReplayPng, UnwritablePathFailsNamingTheLine) {
    auto r = replay("step 1\npng /nonexistent-dir/x.png\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
}

TEST(ReplayOptions, UsageErrorsAndInformation) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* inOut;
        const char* inErr;
    };
    // Usage errors exit with 2; --help and --version exit with 0. An empty expected string always
    // matches, since find("") returns 0, so those columns check nothing for their case.
    const Case cases[] = {
        {{"--frobnicate"}, 2, "", "Usage:"},
        {{"--scale", "zero"}, 2, "", "--scale"},
        {{"--scale"}, 2, "", "--scale"},
        {{"a.txt", "b.txt"}, 2, "", "unexpected argument"},
        {{"/nonexistent/script.txt"}, 2, "", "cannot read"},
        {{"--help"}, 0, "Usage:", ""},
        {{"--version"}, 0, "morvenda-replay ", ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{kReplay};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto r = testproc::run(argv, "state\n");
        // Every case has at least one argument, so c.args[0] can label failures.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        EXPECT_NE(r.out.find(c.inOut), std::string::npos) << c.args[0];
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << c.args[0] << ": " << r.err;
    }
}

TEST(ReplayScript, ReadsAScriptFile) {
    testproc::TempDir dir;
    // The temporary ofstream is flushed and closed at the end of this statement, before the tool
    // opens the file.
    std::ofstream(dir.file("s.txt")) << "step 1\nstate\n";
    // With a path argument in place of "-", the script is read from the file and standard input is
    // empty.
    auto r = testproc::run({kReplay, dir.file("s.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(parseLines(r.out).at(0).at("step"), 1);
}

TEST(ReplayMessages, QuoteWhatIsWrongOnOneShortLine) {
    struct Case {
        std::vector<std::string> args;
        std::string script;
        std::string message;  // the first line on standard error, after "morvenda-replay: "
    };
    using namespace std::string_literals;
    // The long word checks truncation. The unknown command is quoted to 57 characters then "...".
    // For png, "/nonexistent-dir/" is 17 characters plus 40 'w's, also 57 before "...".
    const std::string longWord(1'000'000, 'w');
    // Control and invalid bytes are escaped in quotes (NUL as \0, ESC as \x1b, 0xff as \xff) while
    // "é" passes as is. The tab in "now\tplease" comes back as one space. The ""s literals keep
    // their embedded NUL, which a plain C string would end at.
    const Case cases[] = {
        {{}, "jump 3", "line 1: unknown command 'jump'"},
        {{}, "st\0ep 1"s, "line 1: unknown command 'st\\0ep'"},
        {{}, "\x1b[2J 1", "line 1: unknown command '\\x1b[2J'"},
        {{}, "stép\xff", "line 1: unknown command 'stép\\xff'"},
        {{}, longWord, "line 1: unknown command '" + std::string(57, 'w') + "'..."},
        {{}, "step 2.5", "line 1: step wants one whole number of frame steps (0 to 10000000), got '2.5'"},
        {{}, "step", "line 1: step wants one whole number of frame steps (0 to 10000000)"},
        {{}, "tap 1", "line 1: tap wants a stage point: two numbers X Y, got '1'"},
        {{}, "start now\tplease", "line 1: start takes no arguments, got 'now please'"},
        {{}, "png a b", "line 1: png wants one file path (without spaces), got 'a b'"},
        {{}, "png a\0b.png"s, "line 1: png wants a file path without NUL bytes, got 'a\\0b.png'"},
        {{},
         "png /nonexistent-dir/" + longWord,
         "line 1: cannot write '/nonexistent-dir/" + std::string(40, 'w') + "'..."},
        {{"--scale", "zero"}, "", "--scale wants a number from 0.25 to 8, not 'zero'"},
        {{"--scale=9\x07"}, "", "--scale wants a number from 0.25 to 8, not '9\\x07'"},
        {{"--scale"}, "", "--scale needs a value"},
        {{"--frob\x1b"}, "", "unknown option '--frob\\x1b'"},
        {{"a.txt", "stray"}, "", "unexpected argument 'stray': one script at most"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{kReplay};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Only cases without options read a script from "-". Option errors are reported before any
        // script is read.
        if (c.args.empty()) argv.push_back("-");
        auto r = testproc::run(argv, c.script);
        EXPECT_NE(r.exitCode, 0) << c.message;
        // Only the first line of standard error is compared, so further text after it is allowed.
        EXPECT_EQ(firstLine(r.err), "morvenda-replay: " + c.message);
    }
}

// Runs the tool through a shell that changes its standard streams first (`redirect`, e.g. "<&-").
testproc::Result replayRedirected(const std::string& redirect, const std::string& script,
                                  std::vector<std::string> args = {"-"}) {
    // The shell gets the tool path as $0 and the arguments as "$@". exec replaces the shell with
    // the tool, so the exit status is the tool's, and `redirect` applies to the tool's own
    // streams. For example, "<&-" starts it with standard input closed.
    std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$0\" \"$@\" " + redirect, kReplay};
    argv.insert(argv.end(), args.begin(), args.end());
    return testproc::run(argv, script);
}

TEST(ReplayInputFails, AScriptThatCannotBeReadRunsNothingAndFailsWithStatusTwo) {
    testproc::TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    struct Case {
        const char* name;
        testproc::Result result;
        std::string message;
    };
    // Each run happens while the array is built, before any check. The whole standard error is
    // compared: the prefix, the message with the system error text, and exactly one newline.
    const Case cases[] = {
        {"a directory", testproc::run({kReplay, dir.file("folder")}),
         "cannot read '" + dir.file("folder") + "': Is a directory"},
        {"a missing file", testproc::run({kReplay, dir.file("none.txt")}),
         "cannot read '" + dir.file("none.txt") + "': No such file or directory"},
        {"a file whose reading fails", testproc::run({kReplay, "/proc/self/mem"}),
         "cannot read '/proc/self/mem': Input/output error"},
        {"a closed standard input", replayRedirected("<&-", ""),
         "cannot read standard input: Bad file descriptor"},
        {"a standard input that reads a directory", replayRedirected("< " + dir.path(), ""),
         "cannot read standard input: Is a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.exitCode, 2) << c.name;
        EXPECT_EQ(c.result.err, "morvenda-replay: " + c.message + "\n") << c.name;
        EXPECT_EQ(c.result.out, "") << c.name;
    }
}

TEST(ReplayInputFails, AFileWithoutReadPermission) {
    // The superuser bypasses permission bits, so the file would be read and the expected error
    // could not occur.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads any file";
    testproc::TempDir dir;
    std::ofstream(dir.file("s.txt")) << "state\n";
    // With every permission bit cleared, opening the file for reading fails for an ordinary user.
    std::filesystem::permissions(dir.file("s.txt"), std::filesystem::perms::none);
    auto r = testproc::run({kReplay, dir.file("s.txt")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "morvenda-replay: cannot read '" + dir.file("s.txt") + "': Permission denied\n");
}

TEST(ReplayOutputFails, LostStateLinesFailWithStatusOne) {
    struct Case {
        const char* redirect;
        std::string script;
        std::vector<std::string> args;
        int exitCode;
        std::string message;  // standard error, whole
    };
    const Case cases[] = {
        {">/dev/full",
         "step 1\nstate\nstep 1\n",
         {"-"},
         1,
         "line 2: cannot write the state line: No space left on device"},
        {">&-", "state\n", {"-"}, 1, "line 1: cannot write the state line: Bad file descriptor"},
        {">/dev/full", "step 1\n", {"-"}, 0, ""},  // nothing to write, nothing lost
        {">&-", "step 1\n", {"-"}, 0, ""},
        {">/dev/full", "", {"--help"}, 1, "cannot write to standard output: No space left on device"},
        {">&-", "", {"--version"}, 1, "cannot write to standard output: Bad file descriptor"},
    };
    for (const auto& c : cases) {
        auto r = replayRedirected(c.redirect, c.script, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.redirect << " " << c.script;
        // An empty expected message means standard error must be empty; otherwise the whole of it
        // is one prefixed line.
        EXPECT_EQ(r.err, c.message.empty() ? "" : "morvenda-replay: " + c.message + "\n") << c.redirect;
    }
}

}  // namespace
