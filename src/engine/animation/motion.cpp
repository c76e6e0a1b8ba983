/*
 * Turns a motion and the current parameters into weighted clips, and those into a rate, a velocity
 * and a pose. Weigh descends through nested blends, multiplying weights and haste on the way, and
 * adds the clips it reaches to a ClipMix.
 */
#include "engine/animation/motion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMostHaste = 1.6f;

void WeighLine(const Motion::Line& line, float at, const AnimationParameters& parameters, float weight, float haste,
               ClipMix& mix) {
    // The first point beyond `at`. Outside the line the end point takes the whole weight.
    const auto above = std::ranges::upper_bound(line, at, {}, &Motion::Point::at);
    if (above == line.begin() || above == line.end()) {
        (above == line.begin() ? line.front() : line.back()).motion.Weigh(parameters, weight, haste, mix);
        return;
    }
    const auto below = above - 1;
    // Between points at 2 and 5, a value of 3 gives a share of 1/3 to the upper one. Exactly on a
    // point the share is 0, and Weigh then drops the upper motion.
    const float share = (at - below->at) / (above->at - below->at);
    below->motion.Weigh(parameters, weight * (1.0f - share), haste, mix);
    above->motion.Weigh(parameters, weight * share, haste, mix);
}

// With the last point at 4, a value of 6 gives 1.5, 8 is held at 1.6, and anything short of 4
// gives 1.
float HasteBeyond(const Motion::Line& line, float at) {
    const float last = at < 0.0f ? line.front().at : line.back().at;
    return last == 0.0f ? 1.0f : std::clamp(at / last, 1.0f, kMostHaste);
}

}  // namespace

void ClipMix::Add(const Clip& clip, float weight, float haste) {
    const auto same = std::ranges::find(parts_, &clip, &Part::clip);
    if (same == parts_.end()) {
        parts_.push_back({&clip, weight, haste});
    } else {
        // A clip reached by several paths stays one part and keeps the haste it was first added
        // with.
        same->weight += weight;
    }
}

// Needs a mix that is not empty. Of equal weights, the first added leads.
const Clip& ClipMix::Lead() const { return *std::ranges::max_element(parts_, {}, &Part::weight)->clip; }

float ClipMix::CyclesPerSecond() const {
    float rate = 0.0f;
    for (const Part& part : parts_) rate += part.weight * part.haste / part.clip->length;
    return rate;
}

Vec3 ClipMix::Velocity() const {
    Vec3 velocity(0.0f);
    for (const Part& part : parts_) velocity += part.weight * part.haste * part.clip->velocity;
    return velocity;
}

void ClipMix::Sample(double phase, Pose& pose) const {
    float total = 0.0f;
    for (const Part& part : parts_) {
        // Dividing by the running total makes the order harmless to the weights: 0.5, 0.3 and 0.2
        // are mixed in with shares 1, 0.375 and 0.2, which leaves each clip its own weight.
        total += part.weight;
        part.clip->MixInto(pose, phase, part.weight / total);
    }
}

void Motion::Weigh(const AnimationParameters& parameters, float weight, float haste, ClipMix& mix) const {
    if (weight <= 0.0f) return;
    if (clip) mix.Add(*clip, weight, haste);
    if (xLine.empty()) return;
    const float x = parameters.Eased(xParameter);
    if (yLine.empty()) return WeighLine(xLine, x, parameters, weight, haste, mix);

    // Sharing |x| + |y| between the axes makes the blended velocity exactly (x, y).
    const float y = parameters.Eased(yParameter);
    // For x = 1 and y = -3 the reach is 4: the x line is read at 4 with weight 0.25, the y line at
    // -4 with weight 0.75, giving 1 and -3. At rest the x line takes all.
    const float reach = std::abs(x) + std::abs(y);
    const float xShare = reach > 0.0f ? std::abs(x) / reach : 1.0f;
    const float alongX = std::copysign(reach, x);
    const float alongY = std::copysign(reach, y);
    WeighLine(xLine, alongX, parameters, weight * xShare, haste * HasteBeyond(xLine, alongX), mix);
    WeighLine(yLine, alongY, parameters, weight * (1.0f - xShare), haste * HasteBeyond(yLine, alongY), mix);
}

}  // namespace engine
