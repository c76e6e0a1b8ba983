/*
 * Builds a skeleton from parsed data and works out where its bones are. Bones are appended one at
 * a time and a parent is looked up among those already read, so parent indices point backwards.
 * Limbs are read afterwards because they refer to finished bones by index. The rest pose and the
 * walk to model space both follow these parent indices.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/assert.h"
#include "engine/core/data_node.h"

namespace engine {
namespace {

int ReadBone(const Skeleton& skeleton, const DataNode& name) {
    const int bone = skeleton.Find(name.As<std::string>());
    if (bone == Skeleton::kNoBone) name.Fail("names no bone listed before it");
    return bone;
}

Skeleton::Limb ReadLimb(const Skeleton& skeleton, const DataNode& data) {
    Skeleton::Limb limb;
    limb.name = data["name"].As<std::string>();
    limb.end = ReadBone(skeleton, data["end"]);
    // The data names the end alone; the other two are its parent and grandparent. With hips 0,
    // thigh 1, shin 2 and foot 3, end 3 gives lower 2 and upper 1.
    limb.lower = skeleton.bones[limb.end].parent;
    if (limb.lower != Skeleton::kNoBone) limb.upper = skeleton.bones[limb.lower].parent;
    // The first test must come first: it keeps -1 from being used as an index when the chain is
    // too short.
    if (limb.upper == Skeleton::kNoBone || skeleton.bones[limb.upper].parent == Skeleton::kNoBone) {
        data["end"].Fail("needs three bones above it");
    }
    limb.bend = data["bend"].As<Vec3>();
    if (data.Has("palm")) limb.palm = glm::normalize(data["palm"].As<Vec3>());
    if (data.Has("sole")) limb.sole = data["sole"].As<Vec3>();
    limb.collar = data.Get("collar", 0.0f);
    return limb;
}

}  // namespace

Skeleton Skeleton::Read(const DataNode& data) {
    Skeleton skeleton;
    for (const DataNode& bone : data["bones"].Items()) {
        const int parent = bone.Has("parent") ? ReadBone(skeleton, bone["parent"]) : kNoBone;
        skeleton.bones.push_back({bone["name"].As<std::string>(), parent, bone["at"].As<Vec3>()});
    }
    if (!data.Has("limbs")) return skeleton;
    for (const DataNode& limb : data["limbs"].Items()) skeleton.limbs.push_back(ReadLimb(skeleton, limb));
    return skeleton;
}

int Skeleton::Find(std::string_view name) const {
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        if (bones[bone].name == name) return static_cast<int>(bone);
    }
    return kNoBone;
}

const Skeleton::Limb& Skeleton::LimbNamed(std::string_view name) const {
    const auto found = std::ranges::find(limbs, name, &Limb::name);
    ENSURE(found != limbs.end(), "the skeleton has no such limb");
    return *found;
}

Pose Skeleton::RestPose() const {
    Pose pose;
    for (const Bone& bone : bones) {
        // Pose positions are relative to the parent. As nothing is rotated at rest, subtracting is
        // enough: a parent at height 1.0 and a child at 1.4 give 0.4.
        const Vec3 origin = bone.parent == kNoBone ? Vec3(0.0f) : bones[bone.parent].restPosition;
        pose.push_back({.position = bone.restPosition - origin});
    }
    return pose;
}

BonePose Skeleton::InModelSpace(const Pose& pose, int bone) const {
    BonePose place;
    for (; bone != kNoBone; bone = bones[bone].parent) {
        const BonePose& local = pose[bone];
        // `place` is the bone as seen from the ancestor reached so far, so each further local
        // transform goes on the left.
        place = {local.position + local.rotation * place.position, local.rotation * place.rotation};
    }
    return place;
}

}  // namespace engine
