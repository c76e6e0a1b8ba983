#pragma once

#include "engine/animation/state_behaviour.h"
#include "kit/prelude.h"

namespace ChangeThisPlease {

// Holds the animator's "Locked" flag for as long as its state plays, and takes the pending "NextAction".
class SetLocked : public StateBehaviour {
public:
    explicit SetLocked(bool locked) : m_Locked(locked) {}

    void OnStateEnter(Animator& animator) const override;
    void OnStateExit(Animator& animator) const override;

private:
    bool m_Locked;
};

// Skips ahead by a random time, so that identical animated objects do not move in step.
class RandomizeAnimatorOnEnter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) const override;
};

}  // namespace ChangeThisPlease

namespace VARNOKGameKit {

// Ends root motion and puts the CharacterModel back where it was built.
class DisableRootMotionOnEnter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) const override;
};

}  // namespace VARNOKGameKit
