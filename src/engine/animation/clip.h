#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.h"

namespace engine {

struct ClipEvent {
    double phase = 0.0;  // share of the clip's length
    std::string name;
};

// A movement, ready to play: poses at even intervals from its start to its end, and its events.
struct Clip {
    float length = 1.0f;  // seconds
    bool loops = false;
    Vec3 velocity{0.0f};            // what root motion moves the model by, in its own axes
    std::vector<ClipEvent> events;  // in order of time
    std::vector<Pose> frames;       // two at least

    // Moves `pose` towards the clip's pose by `share`. Past phase 1 a clip repeats or holds its last frame.
    void MixInto(Pose& pose, double phase, float share) const;
};

}  // namespace engine
