/*
 * Formats each line once, then sends it to the log file, if one is open, and to the innermost
 * capture or else the terminal. The file, capture, verbosity and error count are shared by the
 * whole process without locks, so logging must stay on one thread.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <memory>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>

namespace engine::Log {
namespace {

std::unique_ptr<spdlog::logger> logFile;
Capture* capture = nullptr;
bool showEverything = false;
int errorCount = 0;

// Returns a reference, so that Write can append to the chosen list of a capture.
template <class T>
T& ByLevel(Level level, T& info, T& warning, T& error) {
    return level == Level::Info ? info : level == Level::Warning ? warning : error;
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    std::string line = fmt::vformat(format, arguments);
    // Captured errors count too.
    if (level == Level::Error) ++errorCount;
    if (logFile) {
        using namespace spdlog::level;
        // The file comes first, because a capture then moves the line away.
        logFile->log(ByLevel<const level_enum>(level, info, warn, err), line);
    }
    if (capture) {
        ByLevel(level, capture->infos, capture->warnings, capture->errors).push_back(std::move(line));
    } else if (showEverything || level == Level::Error) {
        std::fprintf(stderr, "%s: %s\n", ByLevel<const char* const>(level, "info", "warning", "error"), line.c_str());
    }
}

void SetVerbose(bool verbose) { showEverything = verbose; }

void OpenFile(const std::filesystem::path& file) {
    // The old file is let go first, so a failed opening leaves none open.
    CloseFile();
    try {
        constexpr bool kTruncate = true;
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), kTruncate);
        logFile = std::make_unique<spdlog::logger>("sandspike", std::move(sink));
        logFile->set_pattern("%T.%e %l: %v");
        // Warnings and errors are written out at once; infos may wait in the buffer.
        logFile->flush_on(spdlog::level::warn);
        // A full disk costs the log its lines and nothing more.
        logFile->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& failure) {
        Error("No log file: {}", failure.what());
    }
}

void CloseFile() { logFile.reset(); }

int ErrorCount() { return errorCount; }

// Remembers the capture it displaces, which the destructor puts back, so captures must end in the
// reverse order of their creation.
Capture::Capture() : outer_(std::exchange(capture, this)) {}

Capture::~Capture() { capture = outer_; }

}  // namespace engine::Log
