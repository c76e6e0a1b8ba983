#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

// Several things for a camera to keep in view. Its object is moved to their weighted centre, so a camera can
// follow it like any other.
class TargetGroup : public Component {
public:
    struct Member {
        Handle<Object> target;
        // 0 leaves the member out; up to 1 it counts more and more for the framing.
        float weight = 1.0f;
        float radius = 0.0f;
    };

    // Without a member that counts, the object stays where it is.
    void Recenter();
    // How far a camera that looks at `aim` with this rotation must stand from it to see every member.
    // `halfView` is the tangent of half the view's angle, across and up.
    float DistanceToFit(const Vec3& aim, const Quat& rotation, Vec2 halfView) const;

    std::vector<Member> members;
};

}  // namespace engine
