/*
 * Eases a yaw and a pitch towards the ball, or back to zero when it is too far behind or another
 * clip plays. OnFrame updates the turn and AdjustPose lays it over the animated pose.
 */
#include "match/player/ball_gaze.h"

#include "engine/animation/limb_reach.h"
#include "match/ball/ball.h"

namespace Volley {
namespace {

constexpr Vec3 kEyes{0.0f, 1.4f, 0.0f};
constexpr Vec2 kLeastTurn{-55.0f, -28.0f};
constexpr Vec2 kMostTurn{55.0f, 18.0f};
constexpr float kOutOfSightYaw = 135.0f;
constexpr float kEyeShare = 0.3f;  // of a glance, which the head need not make
constexpr float kTurnSeconds = 0.12f;

}  // namespace

void BallGaze::OnFrame() {
    if (!ball && Ball::Instance()) ball = Ball::Instance()->Self();
    // Exponential easing: about 37% of the gap is left after 0.12 s, at any frame rate.
    turn = Lerp(WantedTurn(), turn, std::exp(-Time::Delta() / kTurnSeconds));
}

// Every other state has its own idea of where to look.
Vec2 BallGaze::WantedTurn() const {
    if (!ball || animator->StateName(0) != "MoveTree" || animator->StateName(1) != "UpperEmpty") return {};
    const Vec3 toBall = Self().ToLocal(ball->Position()) - kEyes;
    const Vec2 angles =
        glm::degrees(Vec2(std::atan2(toBall.x, toBall.z), std::atan2(-toBall.y, glm::length(Flat(toBall)))));
    if (std::abs(angles.x) > kOutOfSightYaw) return {};
    // A ball 60 degrees to the right asks for 42; one at 100 asks for 70 and gets 55.
    return glm::clamp(angles * (1.0f - kEyeShare), kLeastTurn, kMostTurn);
}

void BallGaze::AdjustPose(const Skeleton& skeleton, Pose& pose) {
    const Quat half = Euler(Vec3(turn.y, turn.x, 0.0f) / 2.0f);
    for (const std::string_view bone : {"Neck", "Head"}) TurnBone(skeleton, skeleton.Find(bone), half, pose);
}

}  // namespace Volley
