#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/viewport.h"

namespace engine {

// The command line that the game and playtest share. What was not given is left empty for the program to choose.
struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path configFile;
    std::optional<PixelSize> size;
    std::optional<uint64_t> seed;
    bool debug = false;
    bool verbose = false;
};

// An option with a value that only one program takes.
struct ExtraOption {
    std::string name;
    std::string valueName;
    std::string help;
    std::string* value;
};

// Something that the person who started the program must put right; what() is one line meant for them.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Empty when it only printed the help. Throws StartupError naming what it cannot accept.
std::optional<Options> ParseOptions(std::span<const char* const> arguments, const std::string& description,
                                    const std::vector<ExtraOption>& extras = {});

// $XDG_DATA_HOME/name, or its usual place in the home directory.
std::filesystem::path UserDataDirectory(const std::string& name);

}  // namespace engine
