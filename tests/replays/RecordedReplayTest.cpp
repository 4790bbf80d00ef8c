// Recorded replays: each folder here holds a replay script (script.txt) and the state lines the game
// printed for it (expected.jsonl, one JSON line per `state` command). The test plays the script with the
// replay tool and compares every line field by field, numbers exactly, and names the first field that
// differs with the step it belongs to. A change of the game's behaviour therefore shows up as a diff of
// these files. To record a folder again after a deliberate change:
//   build/tools/morvenda-replay tests/replays/<folder>/script.txt > tests/replays/<folder>/expected.jsonl
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kReplays = fs::path(MORVENDA_SOURCE_DIR) / "tests" / "replays";
const fs::path kTool = fs::path(MORVENDA_BINARY_DIR) / "tools" / "morvenda-replay";

std::vector<std::string> recordedFolders() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kReplays))
        if (entry.is_directory() && fs::exists(entry.path() / "script.txt"))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the replay tool on `script`; its standard output, or nullopt when it did not end with status 0.
std::optional<std::string> play(const fs::path& script) {
    std::string command = "'" + kTool.string() + "' '" + script.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    int status = pclose(pipe);
    if (status != 0) return std::nullopt;
    return out;
}

// The first difference between two JSON values, as "path: expected X, got Y"; empty when they are equal.
// Numbers compare by value and exactly (9050 and 9050.0 are the same number, 9050.05 is not).
std::string firstDifference(const json& want, const json& got, const std::string& path) {
    auto describe = [&] { return path + ": expected " + want.dump() + ", got " + got.dump(); };
    if (want.is_number() && got.is_number()) return want.get<double>() == got.get<double>() ? "" : describe();
    if (want.type() != got.type()) return describe();
    if (want.is_object()) {
        for (auto it = want.begin(); it != want.end(); ++it) {
            if (!got.contains(it.key())) return path + "." + it.key() + ": missing";
            std::string d = firstDifference(it.value(), got.at(it.key()), path + "." + it.key());
            if (!d.empty()) return d;
        }
        for (auto it = got.begin(); it != got.end(); ++it)
            if (!want.contains(it.key()))
                return path + "." + it.key() + ": not expected, got " + it.value().dump();
        return "";
    }
    if (want.is_array()) {
        for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
            std::string d = firstDifference(want[i], got[i], path + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
        }
        if (want.size() != got.size())
            return path + ": expected " + std::to_string(want.size()) + " items, got " +
                   std::to_string(got.size());
        return "";
    }
    return want == got ? "" : describe();
}

class RecordedReplay : public testing::TestWithParam<std::string> {};

TEST_P(RecordedReplay, PlaysAsRecorded) {
    const fs::path folder = kReplays / GetParam();
    const std::vector<std::string> expected = splitLines(readFile(folder / "expected.jsonl"));
    ASSERT_FALSE(expected.empty()) << folder << " has no recorded state lines";
    const std::optional<std::string> out = play(folder / "script.txt");
    ASSERT_TRUE(out) << "the replay tool failed on " << folder / "script.txt";
    const std::vector<std::string> got = splitLines(*out);

    for (std::size_t i = 0; i < std::min(expected.size(), got.size()); ++i) {
        const json want = json::parse(expected[i]);
        json have;
        try {
            have = json::parse(got[i]);
        } catch (const json::parse_error& e) {
            FAIL() << "state line " << i + 1 << " is not JSON: " << e.what();
        }
        std::string d = firstDifference(want, have, "");
        ASSERT_TRUE(d.empty()) << "state line " << i + 1 << " (step " << want.value("step", json()).dump()
                               << "): " << d.substr(d.starts_with(".") ? 1 : 0);
    }
    EXPECT_EQ(got.size(), expected.size()) << "number of state lines";
}

INSTANTIATE_TEST_SUITE_P(Folders, RecordedReplay, testing::ValuesIn(recordedFolders()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
