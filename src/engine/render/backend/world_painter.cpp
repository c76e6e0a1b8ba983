/*
 * Paints one view of the world into a job's target. The queue is sorted and loaded, the still
 * shadows are readied, and then come solid things, sky, moving shadows and translucent things, in
 * that order. Depth is written only by the solid pass; the later ones test against it, except for
 * flat batches that ask not to.
 */
#include "engine/render/backend/world_painter.h"

#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

// Seen from inside. It ends just below the horizon, so the ground's pixels are never visited.
MeshPtr SkyDome() { return MeshBuilder().Lathe({}, {{0, 1}, {1, 0.6f}, {1, -0.1f}}, 8).Build(); }

// Vertices about this close together on screen, or closer, may be drawn as one.
constexpr float kMergedPixels = 2.0f;

DeviceStore::Detail DetailFor(const RenderQueue::Entry& entry, const View& view, int height) {
    using enum DeviceStore::Detail;
    if (!entry.draw.simplifies) return Full;
    // The size in the world of two pixels at the entry's depth. If the view is 20 units high there
    // and the target 1000 pixels, that is 0.04, and the last level whose cubes are no larger wins.
    // This relies on cube sizes growing from Fine to Coarse.
    const float merged = view.HeightAcross(entry.depth) / static_cast<float>(height) * kMergedPixels;
    DeviceStore::Detail detail = Full;
    for (const DeviceStore::Detail coarser : {Fine, Middle, Coarse}) {
        if (DeviceStore::CubeSize(coarser) <= merged) detail = coarser;
    }
    return detail;
}

void Clear(Color color) {
    // Clearing obeys the depth mask, which the previous Paint left off. The colour is multiplied
    // by its alpha to match the blending used later, and the stencil must be zero for PaintMoving.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

WorldPainter::WorldPainter(Painter& painter) : painter_(painter), shadows_(painter), skyDome_(SkyDome()) {}

void WorldPainter::Paint(RenderQueue& queue, const Job& job) {
    queue.Sort();
    painter_.Load(queue);
    job.stillShadowPixels > 0 ? shadows_.PrepareStill(queue, job.stillShadowPixels) : shadows_.BindNoStill();

    // Bound only now, because repainting the still shadows changes the framebuffer and viewport.
    job.target.Bind(job.width, job.height);
    Clear(job.background.value_or(queue.lighting.horizon));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    PaintSolid(queue, job.height);

    glDepthMask(GL_FALSE);
    // Coming after the solid pass, the sky is hidden by the depth test where something already
    // stands.
    if (!job.background) painter_.Draw({.mesh = skyDome_.get()}, sky_);
    if (job.movingShadows) shadows_.PaintMoving(queue);
    PaintTranslucent(queue, job.height);
}

void WorldPainter::PaintSolid(const RenderQueue& queue, int height) {
    bool onGround = false;
    for (const RenderQueue::Entry& entry : queue.solid) {
        const Material& material = *entry.draw.material;
        // True on the first entry after a run of ground, so the rasteriser can start on the ground
        // while the rest is set up.
        if (std::exchange(onGround, material.isGround) && !onGround) painter_.HandOver();
        painter_.Draw(entry.draw, material, DetailFor(entry, queue.view, height));
    }
}

void WorldPainter::PaintTranslucent(const RenderQueue& queue, int height) {
    // For colours already multiplied by alpha. It has to be set here, since the moving shadows
    // leave a multiplying blend function behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const RenderQueue::Entry& entry : queue.translucent) {
        if (entry.draw.mesh) {
            // Set again for each mesh, as the batches of an earlier entry may have turned either
            // off.
            glEnable(GL_BLEND);
            glEnable(GL_DEPTH_TEST);
            painter_.Draw(entry.draw, *entry.draw.material, DetailFor(entry, queue.view, height));
        }
        for (const DrawList::Batch& batch : queue.flat.Batches().subspan(entry.batches.first, entry.batches.count)) {
            gl::Switch(GL_DEPTH_TEST, batch.style.depthTest);
            painter_.Draw(batch);
        }
    }
}

}  // namespace engine
