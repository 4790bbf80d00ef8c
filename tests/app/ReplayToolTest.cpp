// The headless replay tool, run as a program on small scripts: its state lines, its errors, its
// pictures and its options.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "JsonReader.h"
#include "Process.h"

namespace {

using testjson::Json;

const std::string kReplay = MORVENDA_BINARY_DIR "/tools/morvenda-replay";
// The title screen's start button stands here from frame 300 on.
const std::string kStartButton = "160 347.15";

testproc::Result replay(const std::string& script, std::vector<std::string> args = {}) {
    args.insert(args.begin(), kReplay);
    args.push_back("-");
    return testproc::run(args, script);
}

std::vector<Json> states(const std::string& script) {
    auto r = replay(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return testjson::parseLines(r.out);
}

bool isNumberOrNaN(const Json& j) {
    return j.type == Json::Type::Number || (j.type == Json::Type::String && j.string == "NaN");
}

TEST(ReplayState, BeforePlayEveryKeyIsThereWithItsType) {
    auto lines = states("state\n");
    ASSERT_EQ(lines.size(), 1u);
    const Json& s = lines[0];
    std::vector<std::string> keys;
    for (const auto& [k, v] : s.members) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"step", "main_frame", "nivel", "fallos", "puntos", "bonifica",
                                        "intervalo", "personaje", "escenario", "cajan_puntos",
                                        "cajan_bonifica", "intervals", "objects", "sounds", "sound_log"}));
    EXPECT_EQ(s["step"].number, 0);
    EXPECT_EQ(s["main_frame"].number, 1);
    for (const char* k : {"nivel", "fallos", "puntos", "bonifica"}) EXPECT_EQ(s[k].string, "NaN") << k;
    for (const char* k : {"intervalo", "personaje", "escenario"}) EXPECT_EQ(s[k].type, Json::Type::Null) << k;
    EXPECT_EQ(s["cajan_puntos"].string, "");
    EXPECT_EQ(s["cajan_bonifica"].string, "");
    EXPECT_EQ(s["objects"].type, Json::Type::Object);
    EXPECT_EQ(s["sounds"].type, Json::Type::Array);
    EXPECT_EQ(s["sound_log"].type, Json::Type::Array);
}

TEST(ReplayState, StartReachesTheGameScreenAtLevelOne) {
    auto lines = states("start\nstate\nstep 3\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    const Json& s = lines[0];
    EXPECT_EQ(s["main_frame"].number, 301);
    EXPECT_EQ(s["nivel"].number, 1);
    EXPECT_EQ(s["bonifica"].number, 5000);
    EXPECT_EQ(s["intervalo"].type, Json::Type::Number);
    EXPECT_EQ(s["personaje"].string, "animal");
    EXPECT_EQ(s["escenario"].string, "sabana");
    EXPECT_EQ(s["intervals"].number, 1);
    EXPECT_EQ(lines[1]["step"].number, s["step"].number + 3);

    const Json& objects = s["objects"];
    for (const char* name : {"hacerfoto", "animal", "sabana", "foto", "vida", "cajan_puntos", "musica1"}) {
        ASSERT_TRUE(objects.has(name)) << name;
        EXPECT_TRUE(isNumberOrNaN(objects[name]["x"]) && isNumberOrNaN(objects[name]["y"])) << name;
    }
    EXPECT_EQ(objects["hacerfoto"]["x"].number, 160);
    EXPECT_EQ(objects["hacerfoto"]["y"].number, 320);
    EXPECT_FALSE(objects["hacerfoto"].has("frame")) << "a button has no timeline";
    EXPECT_EQ(objects["vida"]["playing"].type, Json::Type::Bool);
    // A subject clip reports its moving child; other clips have none.
    const Json& moving = objects["animal"]["movimiento"];
    for (const char* k : {"x", "frame", "playing"}) EXPECT_TRUE(moving.has(k)) << k;
    EXPECT_FALSE(objects["vida"].has("movimiento"));
}

TEST(ReplayState, SoundLogHoldsOnlyEventsSinceThePreviousState) {
    auto lines = states("step 300\nstate\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    const Json& log = lines[0]["sound_log"];
    ASSERT_FALSE(log.items.empty()) << "the start-up plays its jingles";
    for (const Json& e : log.items) {
        ASSERT_GE(e.items.size(), 2u);
        EXPECT_EQ(e[0].type, Json::Type::Number);
        EXPECT_LE(e[0].number, 300);
        if (e[1].string == "start") {
            EXPECT_EQ(e[2].type, Json::Type::String);
        } else {
            EXPECT_EQ(e[1].string, "stop_all");
        }
    }
    EXPECT_TRUE(lines[1]["sound_log"].items.empty());
}

TEST(ReplayInput, TapsAndSlidesReachTheGame) {
    // On the title screen: a touch that slides off the start button does nothing, a tap starts the game.
    auto lines =
        states("step 400\ndown " + kStartButton + "\nup 10 10\nstate\ntap " + kStartButton + "\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["main_frame"].number, 300);
    EXPECT_EQ(lines[1]["main_frame"].number, 301);
    EXPECT_EQ(lines[1]["step"].number, 400) << "input runs no frame step";
}

TEST(ReplayScript, CommentsBlankLinesAndSpacingAreIgnored) {
    auto lines = states("# a comment\n\n   step   2   # two steps\n\t\nstate\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["step"].number, 2);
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

PngInfo readPngHeader(const std::string& path) {
    std::string bytes = testproc::readFile(path);
    PngInfo info;
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return info;
    auto be32 = [&bytes](std::size_t at) {
        uint32_t v = 0;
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
    EXPECT_EQ(testjson::parseLines(r.out).size(), 1u) << "the commands before it ran";
}

TEST(ReplayPng, WritesTheStageAtTheScaleGiven) {
    testproc::TempDir dir;
    const std::pair<std::vector<std::string>, std::pair<uint32_t, uint32_t>> cases[] = {
        {{}, {320, 480}}, {{"--scale", "2"}, {640, 960}}, {{"--scale=0.5"}, {160, 240}}};
    for (const auto& [args, size] : cases) {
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
    const Case cases[] = {
        {{"--frobnicate"}, 2, "", "Usage:"},
        {{"--scale", "zero"}, 2, "", "--scale"},
        {{"--scale"}, 2, "", "--scale"},
        {{"a.txt", "b.txt"}, 2, "", "more than one"},
        {{"/nonexistent/script.txt"}, 2, "", "cannot read"},
        {{"--help"}, 0, "Usage:", ""},
        {{"--version"}, 0, "morvenda-replay ", ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{kReplay};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto r = testproc::run(argv, "state\n");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        EXPECT_NE(r.out.find(c.inOut), std::string::npos) << c.args[0];
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << c.args[0] << ": " << r.err;
    }
}

TEST(ReplayScript, ReadsAScriptFile) {
    testproc::TempDir dir;
    std::ofstream(dir.file("s.txt")) << "step 1\nstate\n";
    auto r = testproc::run({kReplay, dir.file("s.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(testjson::parseLines(r.out).at(0)["step"].number, 1);
}

}  // namespace
