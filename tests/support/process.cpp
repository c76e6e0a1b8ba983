/*
 * Starts a shell whose output goes to a file in a temporary folder, and follows it by polling that
 * file and the child's state. HasEnded reaps the child and fills exitCode_, which stays at -1
 * until then; Signal and Wait both go by that field.
 */
#include "support/process.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Far longer than anything takes, even under the sanitizers on a busy machine.
constexpr auto kPatience = 120s;
constexpr int kSignalExitBase = 128;

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace

Process::Process(const std::string& command) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_.Path() / "output").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // Has to follow the opening of standard output, since the actions run in order. Sharing one
    // open file keeps the two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const char* const arguments[] = {"bash", "-c", command.c_str(), nullptr};
    const int failure = posix_spawnp(&pid_, "bash", &files, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    ENSURE(failure == 0, "cannot start a shell");
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
}

std::string Process::Program(const std::string& name) {
    return "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string() + "'";
}

std::string Process::Output() const {
    std::ostringstream text;
    text << std::ifstream(folder_.Path() / "output").rdbuf();
    return text.str();
}

bool Process::WaitForOutput(const std::string& text) {
    const auto isThere = [&] { return Output().find(text) != std::string::npos; };
    // Looks once more after the polling, as the command may write the text just before it ends.
    return Eventually([&] { return isThere() || HasEnded(); }) && isThere();
}

void Process::Signal(int signal) const {
    // Once the child is reaped, the system may give its number to another process.
    if (exitCode_ < 0) kill(pid_, signal);
}

// Kills the child when patience runs out, then waits again, as the exit code comes from reaping
// it.
int Process::Wait() {
    while (!Eventually([this] { return HasEnded(); })) Signal(SIGKILL);
    return exitCode_;
}

bool Process::HasEnded() {
    int status = 0;
    if (exitCode_ < 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
        // A child that returns 3 gives 3, and one ended by SIGKILL, signal 9, gives 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    }
    return exitCode_ >= 0;
}
