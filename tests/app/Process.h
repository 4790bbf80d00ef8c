#pragma once
// Runs the game's programs from tests: arguments, standard input, environment changes; collects the
// output, the exit status and whether a signal ended the program.
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testproc {

struct Environment {
    std::map<std::string, std::string> set;
    std::vector<std::string> unset;
};

struct Result {
    int exitCode = -1;  // -1 when a signal ended the program
    int signal = 0;     // the signal that ended it, or 0
    std::string out, err;
};

// Runs `argv` to its end with `input` on its standard input.
Result run(const std::vector<std::string>& argv, const std::string& input = "", const Environment& env = {});

// A program left running while the test does something else; ended by its own id.
class Background {
  public:
    Background(const std::vector<std::string>& argv, const Environment& env = {});
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    pid_t pid() const { return pid_; }
    // Waits up to `timeoutMs` for the program to end; nullopt if it is still running.
    std::optional<Result> wait(int timeoutMs);

  private:
    pid_t pid_ = -1;
    std::string outPath_, errPath_;
    bool done_ = false;
};

// A scratch directory for one test, removed with everything in it at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string readFile(const std::string& path);

}  // namespace testproc
