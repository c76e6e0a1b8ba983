#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "kit/prelude.h"

// The objects that a grandstand is made of copies of.
struct Geometry {
    Handle<MeshRenderer> beam;
    Handle<MeshRenderer> beamSet;
    Handle<MeshRenderer> plank;
    Handle<MeshRenderer> step;
    Handle<MeshRenderer> seat;
    Handle<MeshRenderer> rail;
    // In the order in which their names first appear among the grandstand's children.
    std::vector<Handle<MeshRenderer>> spectator;
};

struct Optimization {
    bool GPUInstancedMeshes = false;
};

// Replaces its many children, on its first frame, by one instanced draw for each name among them.
// A grandstand beyond the limits is an error, and keeps its children.
class GrandstandCreator : public Renderer {
public:
    static constexpr std::string_view kSpectatorPrefix = "Spectator Variation";
    static constexpr size_t kMaxKinds = 10;
    static constexpr size_t kMaxInstances = 1023;

    struct Batch {
        std::string name;
        MeshPtr mesh;
        MaterialPtr material;
        Shadow shadow = Shadow::None;
        std::vector<Mat4> matrices;

        void LookLike(const MeshRenderer& model);
    };

    Geometry geometry;
    Optimization optimization;

    const std::vector<Batch>& PartBatches() const { return parts; }
    const std::vector<Batch>& SpectatorBatches() const { return spectators; }

protected:
    void OnFirstFrame() override;
    void Submit(RenderQueue& queue) override;

private:
    void Gather(const Object& child);
    bool IsWithinLimits() const;

    std::vector<Batch> parts;
    std::vector<Batch> spectators;
};
