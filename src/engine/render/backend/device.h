#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/backend/edge_smoother.h"
#include "engine/render/backend/gpu_timer.h"
#include "engine/render/backend/held_overlay.h"
#include "engine/render/backend/world_painter.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;

// Everything that lives as long as the graphics context, and the order in which a frame is drawn.
class FrameRenderer::Device {
public:
    // Null in a run that draws nothing.
    static Device* Current() { return current_; }

    Device();
    ~Device();

    void Draw(const WindowArea& window);
    Bitmap ReadBack() const;
    Bitmap Photograph(Object& subject, const View& view, const Lighting& lighting, int width, int height);

    bool CanTimeGpu() const { return timer_.IsSupported(); }
    const FrameCost& LastFrame() const { return lastFrame_; }

private:
    void WaitForEarlierFrames();
    void BuildOverlay();
    void DrawCameraTargets();
    void DrawIntoTarget(const Camera& camera);
    void DrawScreen();
    // Into the screen's target; false when it had no need to.
    bool PaintWorld(const Camera& camera);
    void WarmUpWaiting(const Camera& camera, WorldPainter::Job job);
    void CopyWorld(RenderTarget& target, EdgeSmoother& smoother, GLuint framebuffer, PixelArea area);
    void DrawOverlay();
    void Gather(const Camera& camera);
    PixelArea ScreenArea() const;

    static inline Device* current_ = nullptr;

    GLenum windowFormat_;
    WindowArea window_;
    Painter painter_;
    WorldPainter world_{painter_};
    EdgeSmoother screenSmoother_{painter_};
    EdgeSmoother textureSmoother_{painter_};
    GpuTimer timer_;
    std::optional<RenderTarget> screenTarget_;
    std::optional<RenderTarget> textureTarget_;
    RenderQueue queue_;
    DrawList overlay_;
    HeldOverlay heldOverlay_{painter_};
    FrameCost lastFrame_;
    std::deque<GLsync> framesInFlight_;  // oldest first
};

// The roots given to Rendering::WarmUp since the last call.
std::vector<Handle<Object>> TakeWarmUpRequests();

}  // namespace engine
