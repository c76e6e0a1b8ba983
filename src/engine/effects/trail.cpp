/*
 * Leaves a timed mark wherever the object has moved to and draws the marks, oldest first, as a
 * ribbon. Width and colour follow a mark's age, not its distance along the trail.
 */
#include "engine/effects/trail.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {

void Trail::OnLateFrame() {
    constexpr float kShortestStep = 0.01f;
    while (!marks_.empty() && Time::Now() - marks_.front().time > seconds) marks_.pop_front();
    const Vec3 position = Self().Position();
    // An object at rest adds no marks while one remains, so its trail shrinks as the old ones
    // expire.
    if (marks_.empty() || glm::distance(marks_.back().position, position) >= kShortestStep) {
        marks_.push_back({position, Time::Now()});
    }
}

void Trail::BuildGeometry(DrawList& list, const View& view) {
    std::vector<RibbonPoint> band;
    for (const Mark& mark : marks_) {
        const float age = InverseLerp(0.0f, seconds, static_cast<float>(Time::Now() - mark.time));
        band.push_back({mark.position, width.Evaluate(age), colors.Evaluate(age)});
    }
    AddRibbon(list, brush, band, view);
}

}  // namespace engine
