/*
 * Adds an offset to the hands of the animated pose so that they meet the ball. OnFrame saves the
 * last stretch and sets "Poised"; AdjustPose then finds the touch for the current animator state,
 * eases the stretch towards WayToBall or back to zero, and spreads it over hips, spine and arms.
 * The latest touch is kept, because relaxing still needs its shares after its state has ended.
 */
#include "match/player/ball_reach.h"

#include <utility>

#include "engine/animation/limb_reach.h"
#include "engine/core/data_node.h"
#include "match/ball/ball.h"

namespace Volley {
namespace {

// The pull is full up to the first distance from the hands and gone at the second.
constexpr float kFullPullDistance = 0.85f;
constexpr float kNoPullDistance = 1.5f;
constexpr float kLongestStretch = 0.6f;
constexpr float kOverheadHeight = 1.8f;
constexpr float kOverheadDistance = 2.5f;
constexpr float kStretchSeconds = 0.015f;
constexpr float kRelaxSeconds = 0.12f;
constexpr float kUnseenStretch = 0.002f;
constexpr float kSpineShare = 0.45f;  // of the turn towards the ball

}  // namespace

BallReach::Touches BallReach::ReadTouches(const DataNode& data) {
    Touches touches;
    for (const DataNode& state : data.Members()) {
        Touch& touch = touches[state.Key()];
        touch.grip = state["grip"].As<Vec3>();
        touch.bodyShare = state["bodyShare"].As<Vec3>();
        state.Read("strength", touch.strength);
        state.Read("oneHanded", touch.oneHanded);
        state.Read("feetPlanted", touch.feetPlanted);
    }
    return touches;
}

void BallReach::OnFrame() {
    if (!ball && Ball::Instance()) ball = Ball::Instance()->Self();
    // AdjustPose eases from this copy, so a second call in the same frame does not advance the
    // easing twice.
    lastFrameStretch = stretch;
    animator->SetFloat("Poised", ball && BallIsStillComingDown() ? 1.0f : 0.0f);
}

bool BallReach::BallIsStillComingDown() {
    const Vec3 place = Self().ToLocal(ball->Position());
    // The exchange stores the height for the next call, so this compares with the previous one; an
    // equal height counts as falling.
    const bool falling = place.y <= std::exchange(lastBallHeight, place.y);
    return falling && place.y > kOverheadHeight && glm::length(Flat(place)) < kOverheadDistance;
}

const BallReach::Touch* BallReach::CurrentTouch() const {
    // Layer 0 is asked first, so its touch wins when both layers have one.
    for (const int layer : {0, 1}) {
        const auto found = touches->find(animator->StateName(layer));
        if (found != touches->end()) return &found->second;
    }
    return nullptr;
}

Vec3 BallReach::WayToBall(Vec3 hands) const {
    const Vec3 way = Self().ToLocal(ball->Position()) + touch.grip - hands;
    const float distance = glm::length(way);
    // At 1.175 m smoothstep gives 0.5, so with strength 1 the stretch is 0.6 * 0.5 = 0.3 m.
    const float pull = touch.strength * (1.0f - glm::smoothstep(kFullPullDistance, kNoPullDistance, distance));
    return Normalized(way) * std::min(distance, kLongestStretch) * pull;
}

void BallReach::AdjustPose(const Skeleton& skeleton, Pose& pose) {
    const Touch* current = ball ? CurrentTouch() : nullptr;
    if (current) touch = *current;
    if (!current && glm::length(stretch) < kUnseenStretch) return;

    const Skeleton::Limb& leftArm = skeleton.LimbNamed("armL");
    const Skeleton::Limb& rightArm = skeleton.LimbNamed("armR");
    // Both hands are measured before the hips and spine move, so right + stretch stays the final
    // target and the body's share is not added twice.
    const Vec3 left = skeleton.InModelSpace(pose, leftArm.end).position;
    const Vec3 right = skeleton.InModelSpace(pose, rightArm.end).position;
    const Vec3 hands = touch.oneHanded ? right : (left + right) / 2.0f;
    const float kept = std::exp(-Time::Delta() / (current ? kStretchSeconds : kRelaxSeconds));
    stretch = Lerp(current ? WayToBall(hands) : Vec3(0.0f), lastFrameStretch, kept);
    if (glm::length(stretch) < kUnseenStretch) return;

    const int spine = skeleton.Find("Spine");
    const Vec3 fromWaist = hands - skeleton.InModelSpace(pose, spine).position;
    MoveHips(skeleton, pose);
    const Vec3 lean = stretch * (1.0f - touch.bodyShare) * kSpineShare;
    TurnBone(skeleton, spine, RotationBetween(fromWaist, fromWaist + lean), pose);
    ShiftLimb(skeleton, rightArm, right + stretch, pose);
    if (!touch.oneHanded) ShiftLimb(skeleton, leftArm, left + stretch, pose);
}

void BallReach::MoveHips(const Skeleton& skeleton, Pose& pose) const {
    const Vec3 shift = stretch * touch.bodyShare;
    pose[skeleton.Find("Hips")].position += shift;
    if (!touch.feetPlanted) return;
    for (const Skeleton::Limb& limb : skeleton.limbs) {
        // The feet have moved with the hips by now, so taking the shift off again puts them back
        // where the clip had them.
        if (limb.sole) ShiftLimb(skeleton, limb, skeleton.InModelSpace(pose, limb.end).position - shift, pose);
    }
}

}  // namespace Volley
