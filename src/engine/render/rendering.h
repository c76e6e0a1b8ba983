#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace engine {

class Object;

// How much quality the 3D picture is given.
struct RenderPipeline {
    int samples = 4;           // for each pixel; 1 turns multisampling off
    bool smoothEdges = false;  // blends the steps along edges in one pass over the picture, for any samples
    bool shadows = true;
    int stillShadowPixels = 1024;  // across the lighting's shadow span

    bool operator==(const RenderPipeline&) const = default;
};

// What the last drawn frame cost. The device's time is known a frame or two late.
struct FrameCost {
    double cpuMilliseconds = 0.0;
    double gpuMilliseconds = 0.0;
    int drawCalls = 0;
    int triangles = 0;
    int preparations = 0;  // shaders compiled, textures and meshes uploaded, still shadows painted
};

// All of this is safe, and nearly free, in a run that draws nothing.
namespace Rendering {

void SetPipeline(const RenderPipeline& pipeline);
const RenderPipeline& Pipeline();

// The 3D picture's width and height as a share of the screen's, up to 1. Overlays stay sharp.
void SetScale(float scale);
float Scale();

// False without a device, or when it cannot time its work.
bool CanTimeGpu();
const FrameCost& LastFrame();

// Effects, and meshes that are switched on, are prepared in their first drawn frame, in view or not. This has the
// next drawn frame also prepare the meshes switched off under `root`, so that they cause no hitch when they appear.
void WarmUp(Object& root);

// A picture of `subject` and its children alone, over a clear background; none without a device.
// Not to be called while the world is being drawn: an overlay's or a sprite's painter may.
std::optional<Bitmap> Photograph(Object& subject, const View& view, const Lighting& lighting, int width, int height);

}  // namespace Rendering
}  // namespace engine
