#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_node.h"
#include "engine/host/viewport.h"
#include "engine/runtime/engine.h"

namespace engine {
struct Options;
}

struct RunSettings {
    // Reads the configuration file, and throws DataError when that is bad.
    static RunSettings From(const engine::Options& options);

    engine::EngineSettings engine;
    engine::PixelSize windowSize = engine::kDefaultWindowSize;
    std::optional<engine::DataNode> remoteConfig;
    // Locales such as "fr-CA", most wanted first; English when the game has none of them.
    std::vector<std::string> languages;
    bool debug = false;
};

// The whole game from boot to quit, as the program and playtest both run it. It starts with the boot scene loaded
// and no frame run yet.
class GameRun : public engine::Engine {
public:
    explicit GameRun(const RunSettings& settings);
};
