#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

struct Vertex;

// Shows a mesh bent by bones and blend shapes. It is posed on the processor, once for both the body and
// its shadow: a software rasteriser does that several times slower in a shader. Where it is small on screen it is
// drawn with fewer triangles.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr float kFullWeight = 100.0f;

    using MeshRenderer::MeshRenderer;

    // In the order of the mesh's bind poses. Where one is missing, the mesh follows this object instead.
    std::vector<Handle<Object>> bones;

    // From 0 to kFullWeight. A shape that the mesh lacks has no effect.
    void SetBlendShapeWeight(int shape, float weight);
    float BlendShapeWeight(int shape) const;

    // The mesh's vertices as they would be drawn now, in world space.
    std::vector<Vertex> Posed() const;

private:
    void SubmitMesh(RenderQueue& queue, MeshDraw draw) override;
    std::vector<Mat4> BoneMatrices() const;
    void Pose(std::span<const Mat4> matrices, std::span<Vertex> posed) const;
    void ApplyBlendShapes(std::span<Vertex> vertices) const;

    std::vector<float> blendShapeWeights_;
};

}  // namespace engine
