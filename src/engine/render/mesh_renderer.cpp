/*
 * Hands a renderer's mesh to the render queue. Submit describes the draw and passes it to
 * SubmitMesh, which adds the world matrix and chooses between whole and run-by-run drawing;
 * InstancedRenderer's version passes its instances instead.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr shownMesh, MaterialPtr shownMaterial, Shadow castShadow)
    : mesh(std::move(shownMesh)) {
    material = std::move(shownMaterial);
    shadow = castShadow;
}

void MeshRenderer::Submit(RenderQueue& queue) {
    // A renderer without a mesh or a material draws nothing.
    if (!mesh || !material) return;
    SubmitMesh(queue, {.mesh = mesh.get(), .material = material.get(), .shadow = shadow, .sortOrder = sortOrder});
}

void MeshRenderer::SubmitMesh(RenderQueue& queue, MeshDraw draw) {
    draw.world = Self().WorldMatrix();
    cullsRunsWithin ? queue.AddInRuns(draw, *cullsRunsWithin) : queue.Add(draw);
}

void InstancedRenderer::SubmitMesh(RenderQueue& queue, MeshDraw draw) { queue.AddInstances(draw, instances); }

}  // namespace engine
