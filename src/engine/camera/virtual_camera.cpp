/*
 * Works out one camera's shot: the object moves after what it follows, then turns to its target,
 * and for a group the shot is taken from further back. Position, aim and distance each close a
 * damped fraction of their gap per update, or all of it when there is no valid previous state.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_rig.h"
#include "engine/tween/smooth_damp.h"

namespace engine {

void VirtualCamera::OnEnable() {
    previousStateValid = false;
    CameraRig::Offer(*this);
}

void VirtualCamera::OnDisable() { CameraRig::Withdraw(*this); }

CameraShot VirtualCamera::Update(float deltaSeconds, Vec2 halfView) {
    // Following comes first because the aim is taken from the new position.
    if (follow) Follow(deltaSeconds);
    const Vec3 position = lookAt ? Aim(deltaSeconds, halfView) : Self().Position();
    // Set only after both steps, so that the whole first update snaps into place.
    previousStateValid = hasUpdated_ = true;
    return {position, Self().Rotation(), fieldOfView};
}

float VirtualCamera::Catching(float damping, float deltaSeconds) const {
    return previousStateValid && hasUpdated_ ? DampingFraction(damping, deltaSeconds) : 1.0f;
}

void VirtualCamera::Follow(float deltaSeconds) {
    if (const auto group = follow->Get<TargetGroup>()) group->Recenter();
    const Vec3 wanted = follow->Position() + followOffset;
    Vec3 position = Self().Position();
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = Lerp(position[axis], wanted[axis], Catching(followDamping[axis], deltaSeconds));
    }
    Self().SetPosition(position);
}

// Turns to the target, and returns where the shot is taken from.
Vec3 VirtualCamera::Aim(float deltaSeconds, Vec2 halfView) {
    const auto group = lookAt->Get<TargetGroup>();
    if (group) group->Recenter();
    aim_ = Lerp(aim_, lookAt->Position() + aimOffset, Catching(aimDamping, deltaSeconds));
    Self().LookAt(aim_);
    if (!group) return Self().Position();

    // A fill of 0.8 shrinks a half view of 0.5 to 0.4, which asks for more distance and leaves a
    // margin.
    const float fitting = group->DistanceToFit(aim_, Self().Rotation(), halfView * framingFill);
    // The minimum is applied last, so it wins if the limits cross.
    const float wanted = std::max(minimumDistance, std::min(fitting, maximumDistance));
    distance_ = Lerp(distance_, wanted, Catching(framingDamping, deltaSeconds));
    // Only the returned position steps back; the object stays put, so the next `Follow` starts
    // from its own result.
    return aim_ - Self().Forward() * distance_;
}

}  // namespace engine
