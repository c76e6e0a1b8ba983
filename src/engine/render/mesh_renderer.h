#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

struct MeshDraw;

// Shows a mesh at its object's place; nothing until it has both a mesh and a material.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shownMesh, MaterialPtr shownMaterial, Shadow castShadow = Shadow::None);

    MeshPtr mesh;
    // Set for a mesh that spreads far around, of which only the runs of triangles in view are drawn: how far, in
    // metres, its material may move a vertex from where the mesh has it.
    std::optional<float> cullsRunsWithin;

protected:
    void Submit(RenderQueue& queue) final;
    virtual void SubmitMesh(RenderQueue& queue, MeshDraw draw);
};

// Shows many copies of a mesh in one draw call; those out of view cost nothing.
class InstancedRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    // In world space, whatever the object's own place; none may mirror.
    std::vector<Mat4> instances;

private:
    void SubmitMesh(RenderQueue& queue, MeshDraw draw) override;
};

}  // namespace engine
