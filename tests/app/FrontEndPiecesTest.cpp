// The window front end's pieces that need no window: letterbox mapping, options and their messages, the
// quoting of words in both programs' messages, and the replay tool's JSON lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "app/Letterbox.h"
#include "app/Options.h"
#include "runtime/Value.h"
#include "tools/cli/Quote.h"
#include "tools/replay/Json.h"

namespace {

// One mapping check: window size in points, drawable size in pixels, a window point and the stage
// point expected for it, all against a 320 by 480 stage.
struct MappingCase {
    const char* name;
    app::Size window, drawable;
    rt::Point in, expected;
};

// Worked from the table: a 1000 by 480 window fits the stage at scale min(1000/320, 480/480) = 1,
// leaving (1000 - 320) / 2 = 340 of bar per side, so x 340 maps to 0. For 900 by 960 the smaller
// ratio 2 wins, the bars are 130 wide, and x 450 maps to (450 - 130) / 2 = 160.
TEST(WindowToStage, UndoesTheLetterbox) {
    const MappingCase cases[] = {
        {"exact fit at twice the size", {640, 960}, {640, 960}, {320, 480}, {160, 240}},
        {"top left corner of the stage", {640, 960}, {640, 960}, {0, 0}, {0, 0}},
        {"wide window: bars left and right", {1000, 480}, {1000, 480}, {340, 0}, {0, 0}},
        {"wide window: right edge of the stage", {1000, 480}, {1000, 480}, {660, 480}, {320, 480}},
        {"tall window: bars above and below", {320, 680}, {320, 680}, {0, 100}, {0, 0}},
        {"point on a bar lies off the stage", {1000, 480}, {1000, 480}, {10, 240}, {-330, 240}},
        {"uneven scale picks the smaller ratio", {900, 960}, {900, 960}, {450, 480}, {160, 240}},
        {"high-density drawable, window points", {320, 480}, {640, 960}, {160, 240}, {160, 240}},
        {"high-density drawable with bars", {500, 480}, {1000, 960}, {90, 0}, {0, 0}},
        {"odd sizes keep the centre", {321, 481}, {321, 481}, {160.5, 240.5}, {160, 240}},
    };
    for (const auto& c : cases) {
        // With a 640 by 960 drawable under a 320 by 480 window, the expected values follow from
        // scaling the point by 2 into drawable pixels and then undoing the scale-2 fit.
        rt::Point p = app::windowToStage(c.in, c.window, c.drawable, {320, 480});
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.name;
    }
}

// Mapping a stage point out and back must return it unchanged, including for 333 by 999, where the
// two ratios differ and bars appear.
TEST(WindowToStage, RoundTripsThroughTheLetterbox) {
    for (app::Size out : {app::Size{640, 960}, app::Size{1280, 720}, app::Size{333, 999}}) {
        auto box = render::Letterbox::fit(out.w, out.h, 320, 480);
        rt::Point back = box.toStage(box.toOutput({123.25, 456.5}));
        EXPECT_NEAR(back.x, 123.25, 1e-9);
        EXPECT_NEAR(back.y, 456.5, 1e-9);
    }
}

// A zero-sized window and drawable are allowed; the result only has to be finite.
TEST(WindowToStage, EmptyWindowDoesNotDivideByZero) {
    rt::Point p = app::windowToStage({5, 5}, {0, 0}, {0, 0}, {320, 480});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

struct OptionsCase {
    std::vector<std::string_view> args;
    app::ParsedOptions::Action action;
    double scale;
    long frames;
};

TEST(AppOptions, ParsesEachFormAndRejectsTheRest) {
    using A = app::ParsedOptions::Action;
    // With no arguments the defaults are scale 2 and frames 0. --help and --version give their
    // action even after valid options; rejected forms include a zero, NaN or suffixed scale and a
    // fractional or non-positive frame count.
    const OptionsCase cases[] = {
        {{}, A::Run, 2, 0},
        {{"--scale", "3"}, A::Run, 3, 0},
        {{"--scale=1.5"}, A::Run, 1.5, 0},
        {{"--frames", "300"}, A::Run, 2, 300},
        {{"--scale", "1", "--frames=24"}, A::Run, 1, 24},
        {{"--help"}, A::Help, 2, 0},
        {{"--scale", "3", "--version"}, A::Version, 3, 0},
        {{"--bogus"}, A::Error, 2, 0},
        {{"level.txt"}, A::Error, 2, 0},
        {{"--scale"}, A::Error, 2, 0},
        {{"--scale", "0"}, A::Error, 2, 0},
        {{"--scale", "x2"}, A::Error, 2, 0},
        {{"--scale", "nan"}, A::Error, 2, 0},
        {{"--scale", "2px"}, A::Error, 2, 0},
        {{"--frames", "2.5"}, A::Error, 2, 0},
        {{"--frames", "0"}, A::Error, 2, 0},
        {{"--frames=-3"}, A::Error, 2, 0},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (auto a : c.args) shown += std::string(a) + " ";
        auto parsed = app::parseOptions(c.args);
        EXPECT_EQ(parsed.action, c.action) << shown;
        if (c.action == A::Run) {
            EXPECT_EQ(parsed.options.scale, c.scale) << shown;
            EXPECT_EQ(parsed.options.frames, c.frames) << shown;
        }
        if (c.action == A::Error) {
            EXPECT_FALSE(parsed.error.empty()) << shown;
        }
    }
}

TEST(AppOptions, ErrorsQuoteTheOffendingWord) {
    // A 5000-character value shows the cut: 57 characters are quoted and three dots follow the
    // closing quote.
    const std::string longValue(5000, '9');
    // A control byte in a value appears in the message as a backslash escape inside the quotes,
    // not raw.
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--fullscreen=yes"}, "unknown option '--fullscreen=yes'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--scale", "2", "level=3"}, "unexpected argument 'level=3'"},
        {{"--scale"}, "--scale needs a value"},
        {{"--scale", "0"}, "--scale wants a number from 0.5 to 8, not '0'"},
        {{"--scale=\x1b[31m"}, "--scale wants a number from 0.5 to 8, not '\\x1b[31m'"},
        {{"--frames", "2.5"}, "--frames wants a whole number of at least 1, not '2.5'"},
        {{"--frames", longValue},
         "--frames wants a whole number of at least 1, not '" + std::string(57, '9') + "'..."},
    };
    for (const auto& [args, message] : cases) {
        auto parsed = app::parseOptions(args);
        EXPECT_EQ(parsed.action, app::ParsedOptions::Action::Error) << message;
        EXPECT_EQ(parsed.error, message);
    }
}

std::string repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// Worked from the cut rows: 31 NUL bytes write as 62 characters, over 60, so the 57 kept hold 28
// two-character escapes, since a 29th would reach 58. With 56 x then two NULs the first escape
// would also reach 58, so only the x remain. Seventy é count as 70 characters, not bytes, and 57
// are kept.
TEST(QuotedWord, EscapesControlBytesAndCutsLongWords) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"", "''"},
        {"plain words", "'plain words'"},
        {"a\0b"s, R"('a\0b')"},
        {"tab\there\nnl\rcr", R"('tab\there\nnl\rcr')"},
        {"\x1b[2J\x07\x7f", R"('\x1b[2J\x07\x7f')"},
        {"back\\slash", R"('back\\slash')"},
        {"café ☕ 🎞", "'café ☕ 🎞'"},
        {"bad \xff\xc3 utf8 \xc0\xaf \xed\xa0\x80", R"('bad \xff\xc3 utf8 \xc0\xaf \xed\xa0\x80')"},
        {"c1 \xc2\x9b", R"('c1 \xc2\x9b')"},
        // 60 characters fit; past that 57 are kept, counting escapes as written and never splitting one.
        {repeat("x", 60), "'" + repeat("x", 60) + "'"},
        {repeat("x", 61), "'" + repeat("x", 57) + "'..."},
        {repeat("\0"s, 31), "'" + repeat(R"(\0)", 28) + "'..."},
        {repeat("x", 56) + "\0\0"s + repeat("x", 40), "'" + repeat("x", 56) + "'..."},
        {repeat("é", 70), "'" + repeat("é", 57) + "'..."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(cli::quoted(text), expected);
}

// -0.0 prints as 0, while NaN and the infinities, which JSON numbers cannot hold, become quoted
// strings. Exponent form starts at 1e21, so 123456789012 stays plain, while 1e-7 already uses it.
TEST(JsonNumbers, ShortestExactForm) {
    const std::pair<double, const char*> cases[] = {
        {4950, "4950"},
        {-153.75, "-153.75"},
        {0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {347.15, "347.15"},
        {1e21, "1e+21"},
        {123456789012, "123456789012"},
        {1e-7, "1e-7"},
        {rt::NaN, "\"NaN\""},
        {INFINITY, "\"Infinity\""},
        {-INFINITY, "\"-Infinity\""},
    };
    for (auto [v, text] : cases) EXPECT_EQ(replay::formatNumber(v), text) << v;
    // Every finite form reads back to the same double.
    for (double v : {0.1, 347.15, -153.75, 1.0 / 3, 2.5e-300, 1.7e308})
        EXPECT_EQ(std::strtod(replay::formatNumber(v).c_str(), nullptr), v);
}

// Keys come out in insertion order, not sorted. -163793 * 0.05 is a different double from the
// literal -8189.65, so its shortest exact form needs extra digits, and parsing the line back gives
// that same double. 1 << 63 as an unsigned integer prints all its digits.
TEST(JsonLine, KeepsOrderEscapesStringsAndPrintsNumbersShortest) {
    replay::Json j;
    j["text"] = "a \"b\"\\\n\t\x01 é";
    j["list"] = replay::Json::array({1, replay::Json::array(), nullptr, true});
    j["empty"] = replay::Json::object();
    j["numbers"] =
        replay::Json::array({4950.0, -8189.65, rt::NaN, std::uint64_t(1) << 63, -3, -163793 * 0.05});
    const std::string line = replay::compactLine(j);
    EXPECT_EQ(line, R"({"text":"a \"b\"\\\n\t\u0001 é","list":[1,[],null,true],"empty":{},)"
                    R"("numbers":[4950,-8189.65,"NaN",9223372036854775808,-3,-8189.650000000001]})");
    auto back = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(back["text"], "a \"b\"\\\n\t\x01 é");
    EXPECT_EQ(back["numbers"][5].get<double>(), -163793 * 0.05);
}

}  // namespace
