/*
 * Evaluates the parts of a state machine that depend on names and values: whether a condition
 * holds for the current parameters, and which index a state has in its layer.
 */
#include "engine/animation/machine.h"

#include <algorithm>

namespace engine {

bool AnimationMachine::Condition::Holds(const AnimationParameters& parameters) const {
    // The raw value, not the eased one that blends follow, so a change can trigger a transition
    // without lag.
    const float actual = parameters.Value(parameter);
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
    }
    return false;
}

std::optional<int> AnimationMachine::Layer::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) return std::nullopt;
    return static_cast<int>(found - states.begin());
}

}  // namespace engine
