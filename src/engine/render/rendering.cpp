/*
 * Keeps the picture's settings and warm-up requests for the run, and passes questions about the
 * hardware to the current device. Without a device those calls answer with false, a zero cost or
 * no picture. Warm-up requests gather here until TakeWarmUpRequests hands them over.
 */
#include "engine/render/rendering.h"

#include "engine/core/run_static.h"
#include "engine/render/backend/device.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.1f;

struct Settings {
    RenderPipeline pipeline;
    float scale = 1.0f;
    std::vector<Handle<Object>> warmUps;
};

RunStatic<Settings> settings;

FrameRenderer::Device* CurrentDevice() { return FrameRenderer::Device::Current(); }

}  // namespace

void Rendering::SetPipeline(const RenderPipeline& pipeline) { settings->pipeline = pipeline; }

const RenderPipeline& Rendering::Pipeline() { return settings->pipeline; }

// A scale of 0 becomes 0.1 and 3 becomes 1. The order of the arguments also turns NaN into the
// smallest scale, as a failed comparison keeps the first.
void Rendering::SetScale(float scale) { settings->scale = std::min(std::max(kSmallestScale, scale), 1.0f); }

float Rendering::Scale() { return settings->scale; }

bool Rendering::CanTimeGpu() { return CurrentDevice() && CurrentDevice()->CanTimeGpu(); }

const FrameCost& Rendering::LastFrame() {
    static constexpr FrameCost kNothing;
    return CurrentDevice() ? CurrentDevice()->LastFrame() : kNothing;
}

void Rendering::WarmUp(Object& root) {
    // Drops handles equal to an empty one, so that they don't pile up when requests are not taken.
    std::erase(settings->warmUps, Handle<Object>());
    settings->warmUps.push_back(root);
}

std::optional<Bitmap> Rendering::Photograph(Object& subject, const View& view, const Lighting& lighting, int width,
                                            int height) {
    if (!CurrentDevice()) return std::nullopt;
    return CurrentDevice()->Photograph(subject, view, lighting, width, height);
}

// Leaves an empty list behind, so each request is handed out once.
std::vector<Handle<Object>> TakeWarmUpRequests() { return std::exchange(settings->warmUps, {}); }

}  // namespace engine
