/*
 * Keeps what one view can see or what casts a shadow into it, and orders it for painting. Begin
 * comes first, since culling reads the frustum made there; the Add calls then test bounding
 * spheres, and Show and Cast file copies of the draw under solid, translucent, moving or still.
 * Instances, posed vertices and stretches lie in shared vectors which draws refer to by index
 * range, so the ranges stay right as the vectors grow. Sort comes last.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <tuple>

namespace engine {

// With the sun towards (0.6, 0.8, 0) the slant is (-0.75, 0), so a point 2 metres up shades a spot
// 1.5 metres to the side. The floor of 0.1 keeps a low or set sun from slanting more than about 10
// metres for each metre of height.
Vec2 ShadowSlant(Shadow shadow, const Lighting& lighting) {
    constexpr float kLowestSun = 0.1f;
    if (shadow == Shadow::Beneath) return Vec2(0.0f);
    const Vec3 toSun = glm::normalize(lighting.toSun);
    return -Vec2(toSun.x, toSun.z) / std::max(toSun.y, kLowestSun);
}

void RenderQueue::Begin(const View& newView, const Lighting& newLighting) {
    view = newView;
    lighting = newLighting;
    holdsNew = false;
    frustum_.emplace(view);
    flat.Clear();
    // Counts the batches of `flat` that already have an entry, so it has to restart together with
    // `flat`.
    queuedBatches_ = 0;
    solid.clear();
    translucent.clear();
    movingCasters.clear();
    stillCasters.clear();
    instances.clear();
    posedVertices.clear();
    stretches.clear();
}

void RenderQueue::Add(const MeshDraw& draw) {
    const BoundingSphere extent = draw.mesh->Extent().Transformed(draw.world);
    if (Sees(extent)) Show(draw, extent.centre);
    if (NeedsShadow(draw.shadow, extent)) Cast(draw);
}

void RenderQueue::AddInRuns(MeshDraw draw, float sway) {
    const BoundingSphere extent = draw.mesh->Extent().Transformed(draw.world);
    // Cast before the stretches are set, so the shadow is drawn from the whole mesh even when few
    // of its runs are in view.
    if (NeedsShadow(draw.shadow, extent)) Cast(draw);
    if (!Sees({extent.centre, extent.radius + sway})) return;
    draw.stretches.first = stretches.size();
    for (const IndexRun& run : draw.mesh->Runs()) {
        const BoundingSphere reach = run.extent.Transformed(draw.world);
        if (!Sees({reach.centre, reach.radius + sway})) continue;
        // Adjoining runs are joined: {0, 300} and {300, 300} become {0, 600}. The size check keeps
        // a run from being joined to a stretch that belongs to an earlier draw.
        if (stretches.size() > draw.stretches.first && stretches.back().first + stretches.back().count == run.first) {
            stretches.back().count += run.count;
        } else {
            stretches.push_back({run.first, run.count});
        }
    }
    draw.stretches.count = stretches.size() - draw.stretches.first;
    if (draw.stretches.count > 0) Show(draw, extent.centre);
}

void RenderQueue::AddInstances(MeshDraw draw, std::span<const Mat4> matrices) {
    // Each pass appends its own range, so a copy that is both seen and casting is stored twice.
    // The second pass may overwrite draw.instances because Show has already taken its copy.
    const auto select = [&](const auto& wanted) {
        draw.instances.first = instances.size();
        for (const Mat4& matrix : matrices) {
            if (wanted(draw.mesh->Extent().Transformed(matrix))) instances.push_back(matrix);
        }
        draw.instances.count = instances.size() - draw.instances.first;
        return draw.instances.count > 0;
    };
    // The whole group is sorted by the place of its last visible copy.
    if (select([&](const BoundingSphere& extent) { return Sees(extent); })) Show(draw, Vec3(instances.back()[3]));
    if (draw.shadow == Shadow::None) return;
    if (select([&](const BoundingSphere& extent) { return NeedsShadow(draw.shadow, extent); })) Cast(draw);
}

std::span<Vertex> RenderQueue::AddPosed(MeshDraw draw, const BoundingSphere& reach) {
    const bool seen = Sees(reach);
    const bool casts = NeedsShadow(draw.shadow, reach);
    if (!seen && !casts) return {};
    // The range must be taken before the resize, while the size is still the index of the first
    // new vertex. A later call may move the vector's storage and leave the returned span dangling.
    draw.posedVertices = {posedVertices.size(), draw.mesh->Data().vertices.size()};
    posedVertices.resize(posedVertices.size() + draw.posedVertices.count);
    if (seen) Show(draw, reach.centre);
    if (casts) Cast(draw);
    return std::span(posedVertices).last(draw.posedVertices.count);
}

void RenderQueue::AddFlat(Vec3 position, int sortOrder) {
    const std::size_t batches = flat.Cut();
    if (batches == queuedBatches_) return;
    // With 3 batches queued before and 5 now, the entry covers batches 3 and 4. Its draw stays
    // empty, without mesh or material.
    translucent.push_back({{}, {queuedBatches_, batches - queuedBatches_}, sortOrder, DepthOf(position)});
    queuedBatches_ = batches;
}

void RenderQueue::Sort() {
    std::ranges::stable_sort(solid, {}, [](const Entry& entry) {
        // False sorts before true, so the ground leads within its sort order. Equal keys stay in
        // the order of submission.
        return std::tuple(entry.sortOrder, !entry.draw.material->isGround, entry.depth);
    });
    std::ranges::stable_sort(translucent, {},
                             [](const Entry& entry) { return std::pair(entry.sortOrder, -entry.depth); });
}

bool RenderQueue::Sees(const BoundingSphere& extent) const { return preparing || frustum_->Touches(extent); }

bool RenderQueue::NeedsShadow(Shadow shadow, const BoundingSphere& extent) const {
    if (shadow == Shadow::None || shadow == Shadow::Still) return shadow == Shadow::Still;
    const Vec2 slant = ShadowSlant(shadow, lighting);
    const float height = extent.centre.y - lighting.groundHeight;
    // Follows the slant from the centre down to the ground: at height 3 with slant (-0.75, 0) it
    // moves by (-2.25, -3, 0). The radius grows with the slant because a slanted shadow is longer
    // than its caster.
    return Sees({extent.centre + Vec3(slant.x, -1.0f, slant.y) * height, extent.radius * (1.0f + glm::length(slant))});
}

void RenderQueue::Show(const MeshDraw& draw, Vec3 centre) {
    auto& entries = draw.material->blend == Blend::Opaque ? solid : translucent;
    entries.push_back({draw, {}, draw.sortOrder, DepthOf(centre)});
}

void RenderQueue::Cast(const MeshDraw& draw) {
    (draw.shadow == Shadow::Still ? stillCasters : movingCasters).push_back(draw);
}

// Measured along the view direction, not as a straight distance; negative behind the camera.
float RenderQueue::DepthOf(Vec3 point) const { return glm::dot(point - view.position, view.Forward()); }

}  // namespace engine
