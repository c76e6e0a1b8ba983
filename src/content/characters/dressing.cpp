/*
 * Binds wearables to a rig that already exists beneath a root. The constructor finds the rig's
 * bones by name, Wear gives a new child object a renderer on those bones, and Hang grows swinging
 * joints beneath the head. Joints are placed from rest positions, so the rig may be posed only
 * after the last Wear.
 */
#include "content/characters/dressing.h"

#include "content/characters/athlete_rig.h"
#include "content/characters/sculpt/scalp.h"

Dressing::Dressing(Object& root) : root_(root), head_(*root.FindDescendant("Head")) {
    for (const auto& bone : AthleteMachine()->skeleton.bones) bones_.push_back(root.FindDescendant(bone.name));
}

Dressing::Worn Dressing::Wear(const Wearable& wearable, std::string name) const {
    Object& holder = root_.AddChild(std::move(name));
    Worn worn{holder.Add<SkinnedMeshRenderer>(wearable.mesh, wearable.material, Shadow::Moving), {}};
    worn.renderer.bones = bones_;
    for (const SwingingChain& chain : wearable.chains) {
        // Chain joints go after the athlete's bones, chain by chain, in the order that BonesWith
        // numbered them for the mesh's skin weights.
        const auto& bones = worn.springs.emplace_back(Hang(chain, holder))->bones;
        worn.renderer.bones.insert(worn.renderer.bones.end(), bones.begin(), bones.end());
    }
    return worn;
}

SpringChain& Dressing::Hang(const SwingingChain& chain, Object& holder) const {
    auto& spring = holder.Add<SpringChain>();
    Object* parent = &head_;
    for (const NamedBone& bone : chain.bones) {
        // Each joint hangs from the one before, so its place is converted from the root's space
        // into that parent's.
        parent = &parent->AddChild(bone.name, parent->ToLocal(root_.ToWorld(bone.position)));
        spring.bones.push_back(parent);
    }
    spring.tip = chain.tip - chain.bones.back().position;
    spring.obstacle = head_;
    spring.obstacleCenter = head_.ToLocal(root_.ToWorld(Scalp::kCentre));
    spring.obstacleRadius = Scalp::kRadii.z;
    return spring;
}
