#pragma once

#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Object;

// An object's place in the hierarchy and in space. Whatever is not called local is in world space.
class Transform : public Tracked {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Handle<Object> Parent() const;
    // Valid until the hierarchy changes; walk Object::ChildHandles() to change it on the way.
    std::span<Object* const> Children() const { return children_; }

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    // Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void LookAt(const Vec3& point, const Vec3& up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1.0f); }
    // Along an axis that is scaled to nothing, every point is at 0.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (stale_) Refresh();
        return worldMatrix_;
    }

protected:
    Transform() = default;

    void MarkStale();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;

private:
    void Refresh() const;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1.0f};

    // When a transform is stale, so is everything beneath it.
    mutable bool stale_ = true;
    mutable Quat worldRotation_;
    mutable Mat4 worldMatrix_;
};

}  // namespace engine
