#pragma once

#include <memory>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/parameters.h"

namespace engine {

// The clips that a motion plays at one moment, all at the same phase. Their weights add up to 1.
class ClipMix {
public:
    void Clear() { parts_.clear(); }
    // `haste` plays the clip faster than it was made.
    void Add(const Clip& clip, float weight, float haste);

    bool Empty() const { return parts_.empty(); }
    // The heaviest clip, whose events are the mix's; clips that are blended keep their events in step.
    const Clip& Lead() const;
    float CyclesPerSecond() const;
    Vec3 Velocity() const;
    void Sample(double phase, Pose& pose) const;

private:
    struct Part {
        const Clip* clip;
        float weight;
        float haste;
    };

    std::vector<Part> parts_;
};

// What a state plays: nothing, one clip, or a blend of further motions.
//
// A blend on one parameter has its points on a line. A blend on two is for travel: its points lie on
// the two axes, each at the velocity its motion was made for, and past the last point the motion is
// played faster.
struct Motion {
    struct Point;
    using Line = std::vector<Point>;  // in rising order

    std::shared_ptr<const Clip> clip;
    int xParameter = AnimationParameters::kNone;
    int yParameter = AnimationParameters::kNone;
    Line xLine;
    Line yLine;

    void Weigh(const AnimationParameters& parameters, float weight, float haste, ClipMix& mix) const;
};

struct Motion::Point {
    float at = 0.0f;
    Motion motion;
};

}  // namespace engine
