#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include <sys/types.h>

#include "engine/core/temporary_folder.h"

// A shell command running beside the test, which kills it at the latest when this ends. The last program of the
// command should be started with `exec`, so that signals reach it.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The path of one of the build's programs, quoted for the shell.
    static std::string Program(const std::string& name);

    // Standard output and standard error so far.
    std::string Output() const;
    [[nodiscard]] bool WaitForOutput(const std::string& text);

    void Signal(int signal) const;
    // The exit code, or 128 plus the signal that ended it.
    int Wait();

private:
    bool HasEnded();

    engine::TemporaryFolder folder_;
    pid_t pid_ = 0;
    int exitCode_ = -1;
};
