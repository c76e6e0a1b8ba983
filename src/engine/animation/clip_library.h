#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/clip.h"
#include "engine/animation/pose_controls.h"

namespace engine {

// Turns hand-written poses and keys into clips. The format is described in docs/content.md.
class ClipLibrary {
public:
    explicit ClipLibrary(const Skeleton& skeleton) : skeleton_(skeleton), controls_(skeleton) {}

    // Reads a file's "poses" and "clips"; they may use the poses of the files read before.
    void Read(const DataNode& file);
    // Null when there is no such clip.
    std::shared_ptr<const Clip> Find(const std::string& name) const;

private:
    struct Script;

    PoseControls::Values ReadPose(const DataNode& data) const;
    void ReadKeys(const DataNode& keys, const Clip& clip, Script& script) const;
    void ReadWaves(const DataNode& waves, Script& script) const;
    Clip ReadClip(const DataNode& data) const;
    Pose Perform(const Script& script, float phase, float length) const;

    const Skeleton& skeleton_;
    PoseControls controls_;
    std::map<std::string, PoseControls::Values> poses_;
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
};

}  // namespace engine
