/*
 * Builds the part of an athlete that all characters have in common: bones, animator,
 * CharacterModel and the point where a ball is held. The animation machine and the table of
 * touches are held once and shared between rigs. The role decides the rest: an athlete on show is
 * put into one named state, while a playing one gets Footwork, BallGaze and BallReach, which work
 * on the same animator.
 */
#include "content/characters/athlete_rig.h"

#include "engine/core/data_node.h"
#include "engine/scene/template.h"
#include "kit/character/footwork.h"
#include "kit/character/state_behaviours.h"
#include "match/player/ball_gaze.h"
#include "match/player/ball_reach.h"

namespace {

// From the left wrist to the centre of a ball that lies on the palm.
constexpr Vec3 kHeldBall{0.055f, -0.225f, 0.0f};
// The golden ratio's steps stay well apart however many are taken.
constexpr float kLoopPhaseStep = 0.618f;

std::shared_ptr<const AnimationMachine> LoadMachine() {
    return AnimationMachine::Load("animation/athlete/machine.json",
                                  {{"Lock", std::make_shared<ChangeThisPlease::SetLocked>(true)},
                                   {"DisableRootMotion", std::make_shared<DisableRootMotionOnEnter>()}});
}

std::shared_ptr<const BallReach::Touches> LoadTouches() {
    return std::make_shared<BallReach::Touches>(
        BallReach::ReadTouches(DataNode::LoadAsset("animation/athlete/reach.json")));
}

RunStatic<std::shared_ptr<const AnimationMachine>> sharedMachine(LoadMachine);
RunStatic<std::shared_ptr<const BallReach::Touches>> sharedTouches(LoadTouches);
RunStatic<float> lastLoopPhase;

void AddCourtInstincts(Object& root, Animator& animator) {
    root.Add<Footwork>().animator = animator;
    root.Add<BallGaze>().animator = animator;
    auto& reach = root.Add<BallReach>();
    reach.animator = animator;
    reach.touches = *sharedTouches;
}

}  // namespace

std::shared_ptr<const AnimationMachine> AthleteMachine() { return *sharedMachine; }

CharacterModel& AddAthleteRig(Object& parent, std::string name, AthleteRole role) {
    const BuildScope building;
    Object& root = parent.AddChild(std::move(name));
    // The searches for "Hips" and "HandL" below find bones made here, so this has to come first.
    AddBones(root, AthleteMachine()->skeleton);

    auto& model = root.Add<CharacterModel>();
    model._hips = root.FindDescendant("Hips");
    model._ballContainer = root.FindDescendant("HandL")->AddChild("BallContainer", kHeldBall);
    model._animator = root.Add<Animator>(AthleteMachine());
    // The new phase is also stored for the next athlete, so that their loops do not run in step.
    // From 0 the phases go 0.618, 0.236, 0.854; fract keeps them below 1.
    model._animator->loopPhase = *lastLoopPhase = glm::fract(*lastLoopPhase + kLoopPhaseStep);
    if (role == AthleteRole::OnShow) {
        model._animator->Play("Showcase");
    } else {
        AddCourtInstincts(root, *model._animator);
    }
    return model;
}
