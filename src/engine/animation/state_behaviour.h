#pragma once

namespace engine {

class Animator;

// Code that runs when a state is entered or left. One instance serves every animator of its machine.
// A state is left as the cross-fade out of it begins, and before the next one is entered.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&) const {}
    virtual void OnStateExit(Animator&) const {}
};

}  // namespace engine
