// What `cmake --install` puts under a prefix: the two programs and the files a desktop and a
// distribution read, each where they look for it, and nothing of the tests, benchmarks or generators.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// This one id names the desktop entry, the metainfo and every icon file.
const std::string kId = "com.lumicantos.morvenda";

class InstallTree : public ::testing::Test {
  protected:
    // Runs once for the whole suite. It installs into a fresh temporary prefix named by the
    // process id and writes all output to a .log beside it. status_ keeps system()'s result, and
    // each test asserts it is 0 before looking at the tree.
    static void SetUpTestSuite() {
        prefix_ = fs::temp_directory_path() / ("morvenda-install-" + std::to_string(getpid()));
        fs::remove_all(prefix_);
        std::string command = "cmake --install \"" MORVENDA_BINARY_DIR "\" --prefix \"" + prefix_.string() +
                              "\" >\"" + prefix_.string() + ".log\" 2>&1";
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        fs::remove_all(prefix_);
        fs::remove(prefix_.string() + ".log");
    }
    // Paths are read relative to the prefix, so "../<prefix name>.log" reaches the install log.
    static std::string read(const fs::path& relative) {
        std::ifstream in(prefix_ / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Shared by every test in the suite; status_ stays -1 until set-up has run.
    static inline fs::path prefix_;
    static inline int status_ = -1;
};

// The installed files, directories aside, must equal this set exactly: any extra file, such as a
// test or generator binary, fails just as a missing one does. The five PNG sizes are added to the
// set below.
TEST_F(InstallTree, HoldsExactlyTheProgramsAndTheirDesktopFiles) {
    ASSERT_EQ(status_, 0) << read("../" + prefix_.filename().string() + ".log");
    std::set<std::string> expected = {
        "bin/morvenda",
        "bin/morvenda-replay",
        "share/applications/" + kId + ".desktop",
        "share/metainfo/" + kId + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + kId + ".svg",
        "share/man/man6/morvenda.6.gz",
        "share/man/man6/morvenda-replay.6.gz",
        "share/doc/morvenda/copyright",
        "share/doc/morvenda/changelog.gz",
    };
    for (int size : {48, 64, 128, 256, 512}) {
        std::string dir = std::to_string(size) + "x" + std::to_string(size);
        expected.insert("share/icons/hicolor/" + dir + "/apps/" + kId + ".png");
    }
    std::set<std::string> installed;
    for (const auto& entry : fs::recursive_directory_iterator(prefix_))
        if (!entry.is_directory()) installed.insert(fs::relative(entry.path(), prefix_).string());
    EXPECT_EQ(installed, expected);

    // Both programs must be executable by others, not only by their owner.
    for (const char* program : {"bin/morvenda", "bin/morvenda-replay"})
        EXPECT_NE(fs::status(prefix_ / program).permissions() & fs::perms::others_exec, fs::perms::none)
            << program;
}

// Each PNG must decode, and its width and height must match its folder name, for example 128 by
// 128 under 128x128.
TEST_F(InstallTree, IconsAreTheSizeTheirFolderNames) {
    ASSERT_EQ(status_, 0);
    for (int size : {48, 64, 128, 256, 512}) {
        std::string dir = std::to_string(size) + "x" + std::to_string(size);
        fs::path png = prefix_ / ("share/icons/hicolor/" + dir + "/apps/" + kId + ".png");
        // cairo reports a failed read through the surface status, which is checked before the
        // sizes.
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << png;
        EXPECT_EQ(cairo_image_surface_get_width(s), size) << png;
        EXPECT_EQ(cairo_image_surface_get_height(s), size) << png;
        cairo_surface_destroy(s);
    }
}

// The menu entry finds its icon and program by the names installed, and the metainfo launches the entry.
TEST_F(InstallTree, DesktopEntryAndMetainfoNameWhatIsInstalled) {
    ASSERT_EQ(status_, 0);
    std::string desktop = read("share/applications/" + kId + ".desktop");
    // The newlines on both sides force whole-line matches, so Icon= must be the bare id and Exec=
    // exactly morvenda with no arguments.
    EXPECT_NE(desktop.find("\nIcon=" + kId + "\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nExec=morvenda\n"), std::string::npos) << desktop;
    std::string metainfo = read("share/metainfo/" + kId + ".metainfo.xml");
    EXPECT_NE(metainfo.find("<id>" + kId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"),
              std::string::npos);
    // The metainfo must list a release for version 0.1.0.
    EXPECT_NE(metainfo.find("<release version=\"0.1.0\""), std::string::npos);
}

}  // namespace
