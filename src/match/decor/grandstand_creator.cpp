/*
 * Turns a grandstand's children into batches of matrices and draws each batch as instances. On the
 * first frame Gather sorts the children by name into parts and spectators, the limits are checked,
 * spectators get their looks from geometry, and the children are destroyed. From then on Submit
 * draws from the batches alone, which stay empty when instancing is switched off.
 */
#include "match/decor/grandstand_creator.h"

#include "engine/render/render_queue.h"

void GrandstandCreator::Batch::LookLike(const MeshRenderer& model) {
    mesh = model.mesh;
    material = model.material;
    shadow = model.shadow;
}

void GrandstandCreator::OnFirstFrame() {
    if (!optimization.GPUInstancedMeshes) return;
    for (const Object* child : Self().Children()) Gather(*child);
    if (!IsWithinLimits()) {
        Log::Error("Grandstand {} has more than {} kinds of part or spectator, or more than {} of one kind",
                   Self().Path(), kMaxKinds, kMaxInstances);
        // The children stay in this case, so batches left behind would draw the grandstand a
        // second time.
        parts.clear();
        spectators.clear();
        return;
    }
    // Kinds pair with geometry by index; a kind beyond its end gets no mesh, and Submit skips it.
    for (size_t kind = 0; kind < std::min(spectators.size(), geometry.spectator.size()); ++kind) {
        spectators[kind].LookLike(*geometry.spectator[kind]);
    }
    for (const Handle<Object> child : Self().ChildHandles()) child->Destroy();
}

void GrandstandCreator::Gather(const Object& child) {
    const bool isSpectator = child.name.starts_with(kSpectatorPrefix);
    std::vector<Batch>& batches = isSpectator ? spectators : parts;
    auto batch = std::ranges::find(batches, child.name, &Batch::name);
    if (batch == batches.end()) {
        batch = batches.insert(batch, Batch{child.name});
        // A part's look comes from the first child of its name, so children that share a name must
        // share mesh and material.
        if (const auto model = child.Get<MeshRenderer>(); model && !isSpectator) batch->LookLike(*model);
    }
    batch->matrices.push_back(Compose(child.Position(), child.Rotation(), child.LocalScale()));
}

bool GrandstandCreator::IsWithinLimits() const {
    const auto fit = [](const std::vector<Batch>& batches) {
        return batches.size() <= kMaxKinds &&
               std::ranges::all_of(batches, [](const Batch& batch) { return batch.matrices.size() <= kMaxInstances; });
    };
    return fit(parts) && fit(spectators);
}

void GrandstandCreator::Submit(RenderQueue& queue) {
    for (const std::vector<Batch>* batches : {&parts, &spectators}) {
        for (const Batch& batch : *batches) {
            if (!batch.mesh || !batch.material) continue;
            queue.AddInstances({.mesh = batch.mesh.get(), .material = batch.material.get(), .shadow = batch.shadow},
                               batch.matrices);
        }
    }
}
