#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

// Errors reach the terminal; everything reaches the log file once one is open.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

// Shows every level on the terminal.
void SetVerbose(bool verbose);
// Starts the file anew. A file that cannot be written is reported and done without.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

// Errors logged since the process began.
int ErrorCount();

// Collects the lines logged during its life, and keeps them off the terminal. Captures nest.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Capture* outer_;
};

}  // namespace engine::Log
