/*
 * Samples a clip between its two nearest stored frames and blends the result into a pose.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clip::MixInto(Pose& pose, double phase, float share) const {
    const double within = loops ? phase - std::floor(phase) : std::min(phase, 1.0);
    const double place = within * static_cast<double>(frames.size() - 1);
    // With 61 frames, phase 1 gives place 60; the cap picks frame 59 with `between` at 1, so
    // `frame + 1` stays in range.
    const size_t frame = std::min(static_cast<size_t>(place), frames.size() - 2);
    const auto between = static_cast<float>(place - static_cast<double>(frame));
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        const BonePose sample = Mix(frames[frame][bone], frames[frame + 1][bone], between);
        pose[bone] = share >= 1.0f ? sample : Mix(pose[bone], sample, share);
    }
}

}  // namespace engine
