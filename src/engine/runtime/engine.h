#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/wall_clock.h"

namespace engine {

class Storage;

// What a run is handed from outside. The same settings and the same input give the same run.
struct EngineSettings {
    // Where the save and the log go. Empty: nothing outlives the run.
    std::filesystem::path dataDirectory;
    uint64_t seed = 0;
    WallClock::Source wallClock = WallClock::SystemNow;
};

// One run of the game. One exists at a time, and every scene and static ends with it.
class Engine {
public:
    // Throws DirectoryInUse when another copy of the game has the data directory.
    explicit Engine(const EngineSettings& settings);
    // Makes the quit calls, then destroys everything.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame, up to but not including its drawing.
    void Step(float realSeconds);

    // The application goes to the background or comes back.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

private:
    std::unique_ptr<Storage> storage_;
    bool paused_ = false;
};

}  // namespace engine
