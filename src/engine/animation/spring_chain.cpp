/*
 * Treats the end of each bone as a damped point on a spring, pulled towards where the rest
 * rotation would put it, and turns the bone to face that point. The first active frame captures
 * the links; each frame then swings them from the first bone to the last, so every bone starts
 * from its already turned parent. Settling restores the rest rotations and drops the links, so the
 * next active frame captures them anew.
 */
#include "engine/animation/spring_chain.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kLongestStep = 1.0f / 30.0f;  // a longer one would make the spring unstable
constexpr float kTeleportDistance = 1.0f;

// `direction` turned back towards `rest` until they are at most `degrees` apart; both are unit vectors.
Vec3 WithinCone(Vec3 direction, Vec3 rest, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float along = glm::dot(direction, rest);
    if (along >= cosine) return direction;
    // Taking away the part along `rest` leaves the sideways part. At 60 degrees the result is 0.5
    // of `rest` and 0.866 of that sideways direction.
    return Normalized(rest * cosine + Normalized(direction - rest * along) * std::sqrt(1.0f - cosine * cosine));
}

}  // namespace

void SpringChain::Settle() {
    for (size_t index = 0; index < links_.size(); ++index) {
        if (bones[index]) bones[index]->SetLocalRotation(links_[index].restRotation);
    }
    links_.clear();
}

void SpringChain::Begin() {
    for (size_t index = 0; index < bones.size(); ++index) {
        const Vec3 offset = index + 1 < bones.size() ? bones[index + 1]->LocalPosition() : tip;
        links_.push_back({bones[index]->LocalRotation(), offset, bones[index]->ToWorld(offset), Vec3(0.0f)});
    }
}

void SpringChain::OnLateFrame() {
    if (blendWeight <= 0.0f) return Settle();
    // `Swing` divides by the step, so a frame without time must not reach it.
    if (Time::Delta() <= 0.0f) return;
    if (links_.empty()) Begin();
    const float seconds = std::min(Time::Delta(), kLongestStep);
    for (size_t index = 0; index < links_.size(); ++index) Swing(*bones[index], links_[index], seconds);
}

void SpringChain::Swing(Object& bone, Link& link, float seconds) const {
    // Last frame's swing has to be undone before the rest end is measured, or the spring would
    // chase its own result.
    bone.SetLocalRotation(link.restRotation);
    const Vec3 root = bone.Position();
    const Vec3 restEnd = bone.ToWorld(link.offset);
    if (glm::distance(link.end, restEnd) > kTeleportDistance) link.end = restEnd;

    link.velocity += ((restEnd - link.end) * stiffness - kUp * gravity) * seconds;
    // Dividing by the drag term can slow the point but never reverse it, however large the drag: 6
    // at a step of 1/60 divides by 1.1.
    const Vec3 free = OutsideObstacle(link.end + link.velocity * seconds / (1.0f + drag * seconds));
    const Vec3 rest = Normalized(restEnd - root);
    const Vec3 direction = WithinCone(Normalized(free - root), rest, largestTurn);
    const Vec3 end = root + direction * glm::distance(root, restEnd);
    // Velocity comes from the distance really moved, so speed lost to the cone, the obstacle or
    // the fixed bone length does not build up.
    link.velocity = (end - link.end) / seconds;
    link.end = end;
    bone.SetRotation(RotationBetween(rest, Lerp(rest, direction, blendWeight)) * bone.Rotation());
}

Vec3 SpringChain::OutsideObstacle(Vec3 point) const {
    if (!obstacle) return point;
    const Vec3 center = obstacle->ToWorld(obstacleCenter);
    return glm::distance(point, center) < obstacleRadius ? center + Normalized(point - center) * obstacleRadius : point;
}

}  // namespace engine
