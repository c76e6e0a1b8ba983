/*
 * Plans a ballistic jump and runs it on the rigid body. InitJumpMotion with a flight comes first,
 * TryJump then works out the launch velocity, and StartMotion applies it; ground contact ends the
 * jump through EndMotion.
 */
#include "match/player/character_physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "match/flight/parabola.h"

namespace Volley {
namespace {

constexpr double kTakeOffSeconds = 0.1;  // the ground is still under the feet for so long

}  // namespace

Body& CharacterPhysics::Rb() const { return *rb; }

bool CharacterPhysics::TryJump(Vec3 offset) {
    if (!targetLaunchData) return false;
    // A ball that peaks at 3 m, with the hand 1.8 m above the feet, needs the feet at 1.2 m.
    const Vec3 highPoint = targetLaunchData->GetHighestPoint() - offset;
    const float timeLeft = targetLaunchData->timeToTarget - targetLaunchData->Elapsed();
    if (timeLeft < jumpSettings.minTimeMarginToJump || !CanJump(highPoint)) return false;
    InitJumpMotion(highPoint);
    return true;
}

bool CharacterPhysics::CanJump(Vec3 target) const {
    const Vec3 toTarget = target - Self().Position();
    return glm::length(Flat(toTarget)) < jumpSettings.maxJumpAttemptDistance && toTarget.y > jumpSettings.minJumpHeight;
}

void CharacterPhysics::InitJumpMotion(Vec3 highPoint) {
    const Vec3 start = rb->Self().Position();
    const Vec3 across = Flat(highPoint) - start;
    if (glm::length(across) > jumpSettings.maxJumpDistance) {
        // With the default limit, a point 5 m away is pulled in to 3 m at its full height.
        highPoint = Flat(start + Normalized(across) * jumpSettings.maxJumpDistance) + kUp * highPoint.y;
    }
    _motionForce = Parabola(highPoint.y).CalculateLaunchData(start, highPoint)->initialVelocity;
}

void CharacterPhysics::AddForce(Vec3 force) {
    // Restarts the 0.1 s in which Touch ignores the ground, or the take-off contact would count as
    // a landing.
    _forceTime = Time::Now();
    rb->SetKinematic(false);
    rb->AddVelocity(force);
}

void CharacterPhysics::EndMotion() {
    OnEndMotion.Raise();
    rb->SetKinematic(true);
}

void CharacterPhysics::Touch(const Contact& contact) {
    if (contact.other.Self().tag == kGroundTag && Time::Now() - _forceTime > kTakeOffSeconds) EndMotion();
}

}  // namespace Volley
