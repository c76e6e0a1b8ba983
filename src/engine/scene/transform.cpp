/*
 * Holds local position, rotation and scale, and works out the world matrix and rotation only when
 * they are read. A setter marks the transform and what is beneath it stale; the next read
 * refreshes it, parents first.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace engine {

Handle<Object> Transform::Parent() const { return parent_; }

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation_ = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    MarkStale();
}

Quat Transform::Rotation() const {
    if (stale_) Refresh();
    return worldRotation_;
}

Vec3 Transform::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void Transform::SetPosition(const Vec3& position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off
    // the world one.
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

// Undoes move, turn and scale from the outermost parent inward. For a root at x = 1, unrotated and
// scaled by 2, world x = 5 gives (5 - 1) / 2 = 2.
Vec3 Transform::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale_[axis] == 0.0f ? 0.0f : local[axis] / localScale_[axis];
    return local;
}

void Transform::MarkStale() {
    if (stale_) return;
    stale_ = true;
    for (Transform* child : children_) child->MarkStale();
}

void Transform::Refresh() const {
    worldMatrix_ = Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        // Reading the parent's matrix refreshes the parent too. Left stale, it would stop a later
        // MarkStale before it reached this child.
        worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
        worldRotation_ = parent_->Rotation() * worldRotation_;
    }
    stale_ = false;
}

}  // namespace engine
