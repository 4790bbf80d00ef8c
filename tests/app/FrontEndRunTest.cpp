// The window front end as a program: without a display it says so and fails cleanly; on a virtual
// display it runs, and quits cleanly after its frame count or when asked to end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "Process.h"

extern char** environ;

namespace {

const std::string kGame = MORVENDA_BINARY_DIR "/app/morvenda";

// Sound is left out of these runs: SDL_mixer on a test machine may find no device, or a real one.
testproc::Environment onDisplay(const std::string& display) {
    return {{{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}}, {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}};
}

// A private virtual X server that picks a free display number itself and tells it through a file.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 3, dir_.file("display").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const char* argv[] = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                              "1024x1024x24", "-nolisten",  "tcp", nullptr};
        if (posix_spawn(&pid_, "/usr/bin/Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The server writes its display number once it accepts clients.
        for (int i = 0; i < 250 && pid_ > 0 && display_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::string n = testproc::readFile(dir_.file("display"));
            if (!n.empty() && n.back() == '\n') display_ = ":" + n.substr(0, n.size() - 1);
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

  private:
    testproc::TempDir dir_;
    pid_t pid_ = -1;
    std::string display_;
};

TEST(FrontEnd, WithoutADisplayItSaysSoAndFails) {
    // SDL would fall back to a driver that draws nowhere; the game must not run there unseen.
    testproc::Background game({kGame}, {{}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
    auto r = game.wait(20000);
    ASSERT_TRUE(r) << "runs without a display";
    EXPECT_EQ(r->signal, 0) << "no crash";
    EXPECT_EQ(r->exitCode, 1);
    EXPECT_NE(r->err.find("no display"), std::string::npos) << r->err;
}

TEST(FrontEnd, BadArgumentsAreUsageErrorsQuotingTheWord) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fullscreen"}, "morvenda: unknown option '--fullscreen'"},
        {{"stray"}, "morvenda: unexpected argument 'stray'"},
        {{"--scale", "\x1b]0;title\x07"},
         "morvenda: --scale wants a number from 0.5 to 8, not '\\x1b]0;title\\x07'"},
    };
    for (const auto& [args, message] : cases) {
        std::vector<std::string> argv{kGame};
        argv.insert(argv.end(), args.begin(), args.end());
        auto r = testproc::run(argv);
        EXPECT_EQ(r.exitCode, 2) << message;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), message);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
    }
}

class FrontEndOnVirtualDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        if (x_.display().empty()) GTEST_SKIP() << "no Xvfb to run the window on";
    }
    VirtualDisplay x_;
};

TEST_F(FrontEndOnVirtualDisplay, QuitsAfterItsFrameCount) {
    testproc::Background game({kGame, "--scale", "1", "--frames", "24"}, onDisplay(x_.display()));
    auto r = game.wait(20000);
    ASSERT_TRUE(r) << "still running long after 24 frame steps";
    EXPECT_EQ(r->exitCode, 0) << r->err;
    EXPECT_NE(r->err.find("24 frame steps"), std::string::npos) << r->err;
    // The start-up's first jingle has been decoded by SDL_mixer and played by then.
    EXPECT_EQ(r->err.find("cannot decode"), std::string::npos) << r->err;
}

TEST_F(FrontEndOnVirtualDisplay, EndsCleanlyWhenTerminated) {
    testproc::Background game({kGame}, onDisplay(x_.display()));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_FALSE(game.wait(0)) << "ended on its own";
    kill(game.pid(), SIGTERM);
    auto r = game.wait(10000);
    ASSERT_TRUE(r) << "did not end after SIGTERM";
    EXPECT_EQ(r->signal, 0) << r->err;
    EXPECT_EQ(r->exitCode, 0) << r->err;
}

}  // namespace
