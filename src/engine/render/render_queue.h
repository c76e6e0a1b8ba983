#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/shadow.h"
#include "engine/render/view.h"

namespace engine {

// A mesh to draw. The renderer that submits it keeps the mesh and the material alive.
struct MeshDraw {
    // A run of the queue's instances or posed vertices.
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 world{1.0f};
    Shadow shadow = Shadow::None;
    int sortOrder = 0;
    // Its shapes are round enough that, where it is small on screen, it may be drawn with fewer triangles.
    bool simplifies = false;
    Range instances;
    Range posedVertices;
    // Where it is drawn in part: a run of the queue's stretches of its indices, each a run of index runs in view.
    Range stretches;
};

// What one view shows in one frame: culled as renderers add to it, then sorted for painting.
class RenderQueue {
public:
    // A mesh, or else a run of the draw list's batches.
    struct Entry {
        MeshDraw draw;
        MeshDraw::Range batches;
        int sortOrder = 0;
        float depth = 0.0f;
    };

    void Begin(const View& view, const Lighting& lighting);

    void Add(const MeshDraw& draw);
    // Shows, of a mesh that spreads far around, only its index runs in view. None of its vertices may be moved more
    // than `sway` metres from where its mesh has it.
    void AddInRuns(MeshDraw draw, float sway);
    // One copy at each world matrix.
    void AddInstances(MeshDraw draw, std::span<const Mat4> matrices);
    // Returns room for the mesh's vertices in world space, to be filled at once; empty when none is needed.
    std::span<Vertex> AddPosed(MeshDraw draw, const BoundingSphere& reach);
    // Makes one entry, sorted as if at `position`, of all that went into `flat` since the last call.
    void AddFlat(Vec3 position, int sortOrder);

    // The ground first, to be filled while the rest is set up; other solid things near to far; the rest far to near.
    void Sort();

    View view;
    Lighting lighting;
    // While set nothing is culled, so that the device gets to see all that a renderer may come to show.
    bool preparing = false;
    // Whether that was so for any renderer since Begin.
    bool holdsNew = false;
    DrawList flat;

    std::vector<Entry> solid;
    std::vector<Entry> translucent;
    std::vector<MeshDraw> movingCasters;
    std::vector<MeshDraw> stillCasters;
    std::vector<Mat4> instances;
    std::vector<Vertex> posedVertices;
    std::vector<MeshDraw::Range> stretches;

private:
    bool Sees(const BoundingSphere& extent) const;
    bool NeedsShadow(Shadow shadow, const BoundingSphere& extent) const;
    void Show(const MeshDraw& draw, Vec3 centre);
    void Cast(const MeshDraw& draw);
    float DepthOf(Vec3 point) const;

    std::optional<Frustum> frustum_;
    std::size_t queuedBatches_ = 0;
};

// How far a point's shadow lies from the spot beneath it, in x and z, for each metre of its height.
Vec2 ShadowSlant(Shadow shadow, const Lighting& lighting);

}  // namespace engine
