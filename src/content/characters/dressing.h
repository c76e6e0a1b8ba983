#pragma once

#include "content/characters/wardrobe.h"
#include "engine/animation/spring_chain.h"
#include "engine/render/skinned_mesh_renderer.h"

// Puts wearables on one set of athlete's bones.
class Dressing {
public:
    struct Worn {
        SkinnedMeshRenderer& renderer;
        std::vector<Handle<SpringChain>> springs;
    };

    // The bones are beneath `root`, and still in their rest pose.
    explicit Dressing(Object& root);

    // On a child of the root. Its springs are on that child too, so they rest while it is off.
    Worn Wear(const Wearable& wearable, std::string name) const;
    const std::vector<Handle<Object>>& Bones() const { return bones_; }

private:
    SpringChain& Hang(const SwingingChain& chain, Object& holder) const;

    Object& root_;
    Object& head_;
    std::vector<Handle<Object>> bones_;
};
