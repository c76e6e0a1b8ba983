/*
 * Opens a timed window in which physics steps test the ball's centre against the capsule's bounds;
 * the first hit or the timeout closes it.
 */
#include "match/player/ball_hit_detection.h"

#include "engine/physics/collider.h"
#include "match/ball/ball.h"

namespace Volley {

void BallHitDetection::StartHit() {
    SetEnabled(true);
    _detectionTimer = detectionDuration * detectionTimeModifier;
}

void BallHitDetection::StopHit() {
    OnDetectionEnded.Raise();
    SetEnabled(false);
    OnHit.Clear();
}

bool BallHitDetection::BallDetected() const {
    return glm::distance(Self().Position(), Ball::Instance()->Position()) <= detectionRadius;
}

void BallHitDetection::OnPhysicsStep() {
    if (_detectionTimer <= 0.0f) return;
    _detectionTimer -= Time::kPhysicsStep;
    // The step that uses up the time closes the window without testing the ball.
    if (_detectionTimer <= 0.0f) return StopHit();
    if (!capsuleCollider->WorldBounds().Contains(Ball::Instance()->Position())) return;
    // Raised before StopHit, which clears the subscribers.
    OnHit.Raise();
    StopHit();
}

}  // namespace Volley
