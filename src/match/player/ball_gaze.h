#pragma once

#include "engine/animation/animator.h"
#include "kit/prelude.h"

namespace Volley {

// Turns an athlete's head after the ball while the athlete waits or moves about the court.
class BallGaze : public Component, public PoseAdjuster {
public:
    Handle<Animator> animator;
    Handle<Object> ball;  // the match's, unless it is set

    void AdjustPose(const Skeleton& skeleton, Pose& pose) override;

protected:
    void OnFrame() override;

private:
    Vec2 WantedTurn() const;

    Vec2 turn;  // degrees to the right and down
};

}  // namespace Volley
