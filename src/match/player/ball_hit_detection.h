#pragma once

#include "kit/prelude.h"

namespace engine {
class CapsuleCollider;
}

namespace Volley {

// A zone at a player's hands. A touch happens only if the ball's centre is in it during a short window.
class BallHitDetection : public Component {
public:
    // Before the ball's gravity, so that the step of a touch already flies the new flight.
    static constexpr int kCallOrder = -1;

    float detectionRadius = 1.0f;
    float detectionDuration = 0.2f;
    Handle<CapsuleCollider> capsuleCollider;  // the zone is the axis-aligned box around it
    float detectionTimeModifier = 1.0f;

    Event<> OnHit;             // cleared whenever a window closes
    Event<> OnDetectionEnded;  // after a hit as well as after a miss

    float Radius() const { return detectionRadius; }
    float DetectionTimeModifier() const { return detectionTimeModifier; }
    void SetDetectionTimeModifier(float modifier) { detectionTimeModifier = modifier; }

    void StartHit();
    void StopHit();

    // Whether the ball is within the radius, whatever the window and the capsule.
    bool BallDetected() const;

private:
    void OnPhysicsStep() override;

    float _detectionTimer = 0.0f;
};

}  // namespace Volley
