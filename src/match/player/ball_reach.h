#pragma once

#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "kit/prelude.h"

namespace Volley {

// A hit zone is far larger than a pair of hands. This stretches the athlete's pose towards a ball that is
// near, so that it is seen to leave the hands wherever in the zone it is met. It also keeps an
// early swing "Poised" until the ball has come. It changes only the look.
class BallReach : public Component, public PoseAdjuster {
public:
    // How an animator state goes for the ball.
    struct Touch {
        Vec3 grip;       // from the ball's centre to the wrist, or to the point between both wrists
        Vec3 bodyShare;  // of the way to the ball that the hips go, along each axis
        float strength = 1.0f;
        bool oneHanded = false;
        bool feetPlanted = true;
    };
    using Touches = std::map<std::string, Touch, std::less<>>;

    static Touches ReadTouches(const DataNode& data);

    Handle<Animator> animator;
    Handle<Object> ball;                     // the match's, unless it is set
    std::shared_ptr<const Touches> touches;  // by state name

    void AdjustPose(const Skeleton& skeleton, Pose& pose) override;

protected:
    void OnFrame() override;

private:
    const Touch* CurrentTouch() const;
    bool BallIsStillComingDown();
    Vec3 WayToBall(Vec3 hands) const;
    void MoveHips(const Skeleton& skeleton, Pose& pose) const;

    Touch touch;  // the latest, which the stretch relaxes from
    float lastBallHeight = 0.0f;
    Vec3 stretch;
    Vec3 lastFrameStretch;
};

}  // namespace Volley
