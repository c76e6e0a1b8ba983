#include "engine/animation/parameters.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Close enough to arrive, which lets a blend drop the clip it has left.
constexpr float kArrived = 0.005f;

}  // namespace

void AnimationParameters::Declare(std::string name, Type type, float value, float easing) {
    entries_.push_back({std::move(name), type, value, value, easing});
}

int AnimationParameters::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? kNone : static_cast<int>(found - entries_.begin());
}

void AnimationParameters::Ease(float seconds) {
    for (Entry& entry : entries_) {
        if (entry.easing <= 0.0f) continue;
        const float gap = entry.eased - entry.value;
        entry.eased = entry.value + (std::abs(gap) < kArrived ? 0.0f : gap * std::exp(-seconds / entry.easing));
    }
}

}  // namespace engine
