/*
 * Turns a living character into a ragdoll. Each update compares its height with yToDie and has the
 * owner die below it; the death notice then passes the model from the animator to physics. A water
 * collision turns gravity off and starts a routine that sets the ragdoll's velocity frame by
 * frame.
 */
#include "kit/character/character_death.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "kit/camera/camera_manager.h"
#include "kit/character/character_body.h"
#include "kit/character/character_model.h"

namespace VARNOKGameKit {
namespace {

// 0.2 s at one physics step a frame, counted in whole frames: adding up the step as a float gives one frame too many.
constexpr int kSlowingFrames = 10;
constexpr float kDriftSpeed = 2.0f;

}  // namespace

void CharacterDeath::UpdateAbility() {
    // A dead character may still lie below the limit, so without the IsDead check Die would run
    // again on later updates.
    if (!Owner()->IsDead() && Owner()->Position().y < yToDie) Owner()->Die();
}

void CharacterDeath::Character_NotifyDeath() {
    GoRagdoll();
    if (const auto camera = CameraManager::Instance()) camera->vCamMain->Self().SetActive(false);
}

void CharacterDeath::GoRagdoll() {
    CharacterModel& model = *Owner()->Body()->Model();
    model.SetRagdollKinematic(false);
    model.SetRagdollTrigger(false);
    // Carries the character's last movement over into the bodies, which have just stopped being
    // kinematic.
    model.SetRagdollVelocity(Owner()->Velocity());
    Owner()->AnimController()->SetEnabled(false);
}

void CharacterDeath::NotifyWaterCollision(float /*waterY*/) {
    CharacterModel& model = *Owner()->Body()->Model();
    model.SetRagdollGravity(false);
    StartRoutine(SlowDown(model.Hips()->Get<Body>()->Velocity()));
}

Routine CharacterDeath::SlowDown(Vec3 velocity) {
    // From 12 m/s the drift is 2 m/s the same way: frame 0 sets 12, frame 5 sets 7 and frame 9
    // sets 3. A zero velocity has no direction and stays zero.
    const Vec3 drift = Normalized(velocity) * kDriftSpeed;
    for (int frame = 0; frame < kSlowingFrames; ++frame) {
        const float progress = static_cast<float>(frame) / kSlowingFrames;
        Owner()->Body()->Model()->SetRagdollVelocity(Lerp(velocity, drift, progress));
        co_await NextFrame();
    }
}

}  // namespace VARNOKGameKit
