/*
 * Starts test child processes with standard input, output and error redirected to files and an
 * environment derived from the current one. run() waits for the child and returns its exit status
 * and both outputs, deleting its scratch files. Background leaves the child running and polls it
 * in wait(); on destruction it kills and reaps the child if wait() never saw it end, then removes
 * its files. TempDir makes a unique directory and removes it with its contents when destroyed.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testproc {
namespace {

// A variable named in set is dropped from the inherited list and appended with its new value, so
// it appears once; names in unset are dropped by exact name.
std::vector<std::string> environmentFor(const Environment& env) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool dropped = env.set.count(name) > 0;
        for (const auto& u : env.unset) dropped = dropped || u == name;
        if (!dropped) out.push_back(entry);
    }
    for (const auto& [name, value] : env.set) out.push_back(name + "=" + value);
    return out;
}

// The pointers point into strings, which must stay alive and unchanged until the spawn call; the
// trailing null ends the list as posix_spawn requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// mkstemp creates the file, which is why spawn can open the output files without O_CREAT.
std::string scratchFile(const char* tag) {
    std::string path =
        (std::filesystem::temp_directory_path() / (std::string("morvenda-") + tag + "-XXXXXX")).string();
    int fd = mkstemp(path.data());
    if (fd < 0) throw std::runtime_error("cannot make a scratch file");
    close(fd);
    return path;
}

pid_t spawn(std::vector<std::string> argv, const std::string& in, const std::string& out,
            const std::string& err, const Environment& env) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_TRUNC, 0);
    auto envStrings = environmentFor(env);
    auto args = pointers(argv);
    auto envp = pointers(envStrings);
    pid_t pid = -1;
    // posix_spawnp searches PATH when argv[0] has no slash, and returns an error number instead of
    // setting errno.
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
    return pid;
}

// Exit code and signal keep Result's defaults when the status shows neither an exit nor a signal.
Result collect(int status, const std::string& out, const std::string& err) {
    Result r;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

Result run(const std::vector<std::string>& argv, const std::string& input, const Environment& env) {
    std::string in = scratchFile("in"), out = scratchFile("out"), err = scratchFile("err");
    std::ofstream(in, std::ios::binary) << input;
    pid_t pid = spawn(argv, in, out, err, env);
    int status = 0;
    // waitpid is retried when a signal interrupts it, so the status read is really the child's.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    Result r = collect(status, out, err);
    for (const auto& p : {in, out, err}) std::filesystem::remove(p);
    return r;
}

Background::Background(const std::vector<std::string>& argv, const Environment& env)
    : outPath_(scratchFile("out")), errPath_(scratchFile("err")) {
    pid_ = spawn(argv, "/dev/null", outPath_, errPath_, env);
}

// Polls every 20 ms, and a timeout of 0 checks once. done_ records that the child was reaped, so
// the destructor will not signal a pid that may since have been reused.
std::optional<Result> Background::wait(int timeoutMs) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        int status = 0;
        pid_t got = waitpid(pid_, &status, WNOHANG);
        if (got == pid_) {
            done_ = true;
            return collect(status, outPath_, errPath_);
        }
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

Background::~Background() {
    if (!done_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove(outPath_);
    std::filesystem::remove(errPath_);
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvenda-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
    path_ = pattern;
}

TempDir::~TempDir() { std::filesystem::remove_all(path_); }

}  // namespace testproc
