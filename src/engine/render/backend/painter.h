#pragma once

#include <span>

#include "engine/render/backend/device_store.h"
#include "engine/render/render_queue.h"
#include "engine/render/rendering.h"

namespace engine {

// Issues draw calls into whatever target and with whatever depth, stencil and blend state its caller set.
class Painter {
public:
    Painter();

    // Uploads a queue's view, lighting and changing geometry.
    void Load(const RenderQueue& queue);
    void Load(const DrawList& list, const Mat4& toClip);

    // `material` may stand in for the draw's own, as it does for shadows.
    void Draw(const MeshDraw& draw, const Material& material, DeviceStore::Detail detail = DeviceStore::Detail::Full);
    // A batch of the list last loaded.
    void Draw(const DrawList::Batch& batch);

    // Has a software rasteriser start on what it has been given, while this thread sets up the rest.
    void HandOver();

    DeviceStore store;
    FrameCost cost;

private:
    void LoadFlatGeometry(const DrawList& list);
    const Program* Use(const Material& material, Texture* texture, ShaderFeatures features);
    void PointAtVertices(const MeshDraw& draw);
    void PointAtInstances(MeshDraw::Range instances);
    void DrawTriangles(const MeshDraw& draw, DeviceStore::Detail detail);
    void DrawElements(std::size_t firstIndex, std::size_t indexCount, std::size_t copies);

    bool isSoftware_;
    std::size_t waitingTriangles_ = 0;
    Material plainFlat_{"flat"};
    gl::Buffer frameBlock_;
    gl::VertexArray meshLayout_;
    gl::VertexArray instancedLayout_;
    gl::Buffer posedVertices_;
    gl::Buffer instances_;
    std::vector<MeshDraw::Range> stretches_;
    gl::VertexArray flatLayout_;
    gl::Buffer flatVertices_;
    gl::Buffer flatIndices_;
};

// A quad from corner to corner of clip space, for a pass over a whole target.
MeshPtr WholeTargetQuad();

}  // namespace engine
