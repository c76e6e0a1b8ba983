/*
 * Small actions that run as an animator enters or leaves a state. They are const and keep nothing
 * between calls, so what they change lives in the animator or its object.
 */
#include "kit/character/state_behaviours.h"

#include "engine/animation/animator.h"
#include "kit/character/character_model.h"

namespace ChangeThisPlease {

void SetLocked::OnStateEnter(Animator& animator) const {
    animator.SetBool("Locked", m_Locked);
    animator.SetInt("NextAction", 0);
}

// Writes the opposite of the entry value, not the earlier one: with m_Locked false, the state
// unlocks on entry and locks on exit.
void SetLocked::OnStateExit(Animator& animator) const { animator.SetBool("Locked", !m_Locked); }

void RandomizeAnimatorOnEnter::OnStateEnter(Animator& animator) const {
    constexpr float kLongestSkip = 10.0f;
    animator.Advance(Random::Decor().Range(0.0f, kLongestSkip));
}

}  // namespace ChangeThisPlease

namespace VARNOKGameKit {

void DisableRootMotionOnEnter::OnStateEnter(Animator& animator) const {
    animator.rootMotion = false;
    const Handle<CharacterModel> model = animator.Self().Get<CharacterModel>();
    // Root motion is off even when there is no model; only the return to the starting place needs
    // one.
    if (!model) return;
    animator.Self().SetLocalPosition(model->StartLocalPosition());
    animator.Self().SetLocalRotation(Euler(Vec3(0.0f)));
}

}  // namespace VARNOKGameKit
