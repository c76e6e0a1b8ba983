#include "kit/character/character_death.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "kit/camera/camera_manager.h"
#include "kit/character/character_body.h"
#include "kit/character/character_model.h"

namespace VARNOKGameKit {
namespace {

constexpr float kSlowingSeconds = 0.2f;
constexpr float kDriftSpeed = 2.0f;

}  // namespace

void CharacterDeath::UpdateAbility() {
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
    model.SetRagdollVelocity(Owner()->Velocity());
    Owner()->AnimController()->SetEnabled(false);
}

void CharacterDeath::NotifyWaterCollision(float /*waterY*/) {
    CharacterModel& model = *Owner()->Body()->Model();
    model.SetRagdollGravity(false);
    StartRoutine(SlowDown(model.Hips()->Get<Body>()->Velocity()));
}

Routine CharacterDeath::SlowDown(Vec3 velocity) {
    const Vec3 drift = Normalized(velocity) * kDriftSpeed;
    for (float elapsed = 0.0f; elapsed < kSlowingSeconds; elapsed += Time::kPhysicsStep) {
        Owner()->Body()->Model()->SetRagdollVelocity(Lerp(velocity, drift, elapsed / kSlowingSeconds));
        co_await NextFrame();
    }
}

}  // namespace VARNOKGameKit
