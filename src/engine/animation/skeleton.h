#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"

namespace engine {

class DataNode;

// The bones of a model in their rest pose, in which no bone is rotated. Parents come before children.
struct Skeleton {
    static constexpr int kNoBone = -1;

    struct Bone {
        std::string name;
        int parent = kNoBone;
        Vec3 restPosition{0.0f};  // in model space
    };

    // Two bones and an end (an arm, a leg) that clips pose by saying where the end goes.
    struct Limb {
        std::string name;
        int upper = kNoBone;
        int lower = kNoBone;
        int end = kNoBone;
        Vec3 bend{0.0f};           // where the elbow or knee points at rest
        std::optional<Vec3> palm;  // of a hand: where it faces at rest
        std::optional<Vec3> sole;  // of a foot: the point it stands and pivots on, from the ankle
        float collar = 0.0f;       // share of the limb's swing that the bone above it follows
    };

    std::vector<Bone> bones;
    std::vector<Limb> limbs;

    static Skeleton Read(const DataNode& data);

    int Find(std::string_view name) const;
    // The limb must exist.
    const Limb& LimbNamed(std::string_view name) const;
    Pose RestPose() const;
    // Where a pose puts a bone relative to the model; the identity for kNoBone.
    BonePose InModelSpace(const Pose& pose, int bone) const;
};

}  // namespace engine
