/*
 * Draws a frame: first the cameras that have a texture as target, then the main camera's world and
 * the overlay into the window. Either way, live renderers are gathered into the one shared queue,
 * painted into an off-screen target and copied out from there. The queue is begun again for each
 * camera, so its contents serve only until the next gathering. The overlay's draw list outlives
 * its frame: until BuildOverlay replaces it, it tells DrawScreen whether the last overlay hid the
 * world. ReadBack uses the window area that the latest Draw stored.
 */
#include "engine/render/backend/device.h"

#include <chrono>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <malloc.h>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/environment.h"
#include "engine/render/overlay_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr GLuint kWindowFramebuffer = 0;
constexpr Color kBarColor = Color::Hex(0x14284B);
constexpr int kPhotographSamples = 4;
// A software rasteriser keeps every frame that it has been handed and not yet drawn, tens of megabytes each, and a
// host whose swap does not wait lets them pile up for as long as the drawing lags. Two keep its threads busy.
constexpr std::size_t kFramesInFlight = 2;
constexpr GLuint64 kLongestFrameWait = 5'000'000'000;  // nanoseconds

// A software rasteriser allocates and frees megabytes in every frame. Left to itself, the allocator hands them back
// to the system each time, and faulting them in again can take longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Up to 32 MB may lie free at the top of the heap before glibc trims it. Requests below 8 MB
    // come from the heap, as a block with a mapping of its own is unmapped the moment it is freed.
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 8 * kMegabyte);
#endif
}

// Samples are only resolved between equal formats.
GLenum WindowFormat() {
    GLint alphaBits = 0;
    // GL_ALPHA_BITS describes the framebuffer that is bound, so the window's has to be bound
    // before the query.
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

// Keeps a target from frame to frame while its shape stays the same. Otherwise emplace destroys
// the old one, and references to it end here.
RenderTarget& Reshape(std::optional<RenderTarget>& target, const RenderTarget::Shape& shape) {
    if (!target || target->GetShape() != shape) target.emplace(shape);
    return *target;
}

const Lighting& LightingOf(const Camera& camera) { return camera.lighting ? *camera.lighting : Environment::Current(); }

int Scaled(int pixels) { return std::max(1, RoundToInt(pixels * Rendering::Scale())); }

// Scales first, then moves: on a screen 800 wide, x = 0 becomes -1, 400 becomes 0 and 800 becomes
// 1. All depths become 0.
Mat4 OverlayToClip() {
    return glm::scale(glm::translate(Mat4(1.0f), Vec3(-1, -1, 0)), Vec3(2.0f / Screen::Size(), 0.0f));
}

// Must choose cameras by the same test as DrawCameraTargets. HeldOverlay counts triangles that
// show one of these textures as changed, even if the texture's revision is the same.
std::vector<const Texture*> CameraTargets() {
    std::vector<const Texture*> targets;
    for (const Camera* camera : Census<Camera>::All()) {
        if (camera->IsLive() && camera->target) targets.push_back(camera->target.get());
    }
    return targets;
}

void ClearWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

FrameRenderer::Device::Device() : windowFormat_(WindowFormat()) {
    KeepFreedMemory();
    ENSURE(!current_, "only one frame renderer may exist at a time");
    current_ = this;
    glDisable(GL_DITHER);
}

FrameRenderer::Device::~Device() {
    for (GLsync frame : framesInFlight_) glDeleteSync(frame);
    current_ = nullptr;
}

void FrameRenderer::Device::Draw(const WindowArea& window) {
    WaitForEarlierFrames();
    // The clock starts after the wait, so that cpuMilliseconds leaves out the time spent held up
    // by earlier frames.
    const auto start = std::chrono::steady_clock::now();
    window_ = window;
    painter_.cost = {};
    painter_.store.Sweep();

    timer_.BeginFrame();
    DrawCameraTargets();
    DrawScreen();
    timer_.EndFrame();
    framesInFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));

    lastFrame_ = painter_.cost;
    lastFrame_.preparations = painter_.store.TakePreparations();
    // This belongs to an earlier frame than the other figures, because the timer collects finished
    // results only in BeginFrame.
    lastFrame_.gpuMilliseconds = timer_.Milliseconds();
    lastFrame_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Leaves at most one earlier frame under way, which makes two with the one about to be drawn. The
// flush bit sends the fence itself to the device; without it the wait could last its full five
// seconds.
void FrameRenderer::Device::WaitForEarlierFrames() {
    for (; framesInFlight_.size() >= kFramesInFlight; framesInFlight_.pop_front()) {
        glClientWaitSync(framesInFlight_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kLongestFrameWait);
        glDeleteSync(framesInFlight_.front());
    }
}

Bitmap FrameRenderer::Device::ReadBack() const {
    Bitmap picture = ReadPixels(kWindowFramebuffer, window_.width, window_.height);
    for (Rgba8& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

Bitmap FrameRenderer::Device::Photograph(Object& subject, const View& view, const Lighting& lighting, int width,
                                         int height) {
    // A queue and a target of its own leave those of the running frame untouched.
    RenderQueue queue;
    queue.Begin(view, lighting);
    for (const Handle<Renderer> renderer : subject.GetAllInChildren<Renderer>()) {
        if (renderer->IsLive()) renderer->SubmitTo(queue);
    }
    RenderTarget target({width, height, kPhotographSamples});
    world_.Paint(queue, {target, width, height, kTransparent});
    return target.Read();
}

void FrameRenderer::Device::BuildOverlay() {
    std::vector<Handle<OverlayRenderer>> overlays;
    for (OverlayRenderer* overlay : Census<OverlayRenderer>::All()) {
        if (overlay->IsLive()) overlays.push_back(overlay);
    }
    // Lower orders are drawn first and so lie beneath. Orders 5, 0, 5 become 0, 5, 5, with the two
    // fives still in census order.
    std::ranges::stable_sort(overlays, {}, [](Handle<OverlayRenderer> overlay) { return overlay->sortOrder; });
    overlay_.Clear();
    for (const Handle<OverlayRenderer> overlay : overlays) overlay->BuildOverlay(overlay_);
}

void FrameRenderer::Device::DrawCameraTargets() {
    for (const Camera* camera : Census<Camera>::All()) {
        if (camera->IsLive() && camera->target) DrawIntoTarget(*camera);
    }
}

void FrameRenderer::Device::DrawIntoTarget(const Camera& camera) {
    const int width = camera.target->Width();
    const int height = camera.target->Height();
    RenderTarget& target = Reshape(textureTarget_, {width, height, Rendering::Pipeline().samples});
    Gather(camera);
    world_.Paint(queue_, {target, width, height, camera.background, 0, Rendering::Pipeline().shadows});

    const gl::Framebuffer framebuffer;
    gl::DrawInto(framebuffer, painter_.store.Bind(*camera.target));
    // Bottom and top are swapped to turn the picture over, since row 0 of a texture is its top
    // row, while OpenGL draws from the bottom up.
    CopyWorld(target, textureSmoother_, framebuffer, {.left = 0, .bottom = height, .right = width, .top = 0});
    if (camera.target->Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

// Unless the last frame's overlay hid the world, the world is handed to the rasteriser first, and the overlay is
// built while it is drawn.
void FrameRenderer::Device::DrawScreen() {
    // This has to precede Take, which replaces the last overlay and the settled runs that are
    // painted here.
    heldOverlay_.PaintSettled(OverlayToClip());
    const Handle<Camera> camera = Camera::Main();
    // The overlay's list is still the last frame's here, so this is a forecast. If the new overlay
    // turns out to cover the screen, the world already painted is not copied; if it no longer
    // does, the world is painted below, after the overlay is built.
    const bool worldFirst = camera && !overlay_.coversScreen;
    bool painted = worldFirst && PaintWorld(*camera);
    BuildOverlay();
    heldOverlay_.Take(overlay_, CameraTargets());
    for (const TexturePtr& texture : Sprite::TakePreloads()) painter_.store.Bind(*texture);

    // A screen of 1000 by 600 placed 100 above the bottom of a 1000 by 800 window has bars.
    // Without bars, the copied world fills the window and clearing it would be wasted.
    const bool hasBars = ScreenArea() != PixelArea{0, 0, window_.width, window_.height};
    if (hasBars || !camera || overlay_.coversScreen) ClearWindow();
    if (camera && !worldFirst) painted = PaintWorld(*camera);
    if (painted && !overlay_.coversScreen) CopyWorld(*screenTarget_, screenSmoother_, kWindowFramebuffer, ScreenArea());
    DrawOverlay();
}

// Behind an overlay that covers it, the world is only painted to prepare what is new in it.
bool FrameRenderer::Device::PaintWorld(const Camera& camera) {
    const RenderPipeline& pipeline = Rendering::Pipeline();
    RenderTarget& target = Reshape(screenTarget_, {Screen::Width(), Screen::Height(), pipeline.samples, windowFormat_});
    const WorldPainter::Job job{target,
                                Scaled(Screen::Width()),
                                Scaled(Screen::Height()),
                                camera.background,
                                pipeline.shadows ? pipeline.stillShadowPixels : 0,
                                pipeline.shadows};
    // Warming up fills the same queue, so it must be done before Gather begins the queue for the
    // real picture.
    WarmUpWaiting(camera, job);
    Gather(camera);
    if (overlay_.coversScreen && !queue_.holdsNew) return false;
    DebugLines::Build(queue_.flat, queue_.view);
    queue_.AddFlat(queue_.view.position, std::numeric_limits<int>::max());
    world_.Paint(queue_, job);
    painter_.HandOver();
    return true;
}

// The driver finishes compiling a shader only when it is first drawn with, so these are drawn, into one pixel.
void FrameRenderer::Device::WarmUpWaiting(const Camera& camera, WorldPainter::Job job) {
    queue_.Begin(camera.CurrentView(), LightingOf(camera));
    for (Renderer* renderer : Census<Renderer>::All()) {
        if (renderer->AwaitsWarmUp()) renderer->SubmitTo(queue_);
    }
    for (const Handle<Object> root : TakeWarmUpRequests()) {
        if (!root) continue;
        for (const Handle<Renderer> renderer : root->GetAllInChildren<Renderer>()) {
            // Live renderers are left to Gather, which submits those on the camera's layers in the
            // same frame.
            if (!renderer->IsLive()) renderer->SubmitTo(queue_);
        }
    }
    job.width = job.height = 1;
    job.stillShadowPixels = 0;
    if (queue_.holdsNew) world_.Paint(queue_, job);
}

void FrameRenderer::Device::CopyWorld(RenderTarget& target, EdgeSmoother& smoother, GLuint framebuffer,
                                      PixelArea area) {
    // The screen and the camera targets each bring their own smoother, because a smoother keeps a
    // texture of its last area's size and would remake it whenever the sizes took turns.
    if (Rendering::Pipeline().smoothEdges) return smoother.Copy(target, framebuffer, area);
    target.CopyTo(framebuffer, area);
}

void FrameRenderer::Device::DrawOverlay() {
    const PixelArea screen = ScreenArea();
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    glViewport(screen.left, screen.bottom, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
    // Colours are expected to be multiplied by their alpha already: half-transparent white is 0.5
    // in all four channels and adds to half of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    heldOverlay_.Draw(overlay_, OverlayToClip());
}

void FrameRenderer::Device::Gather(const Camera& camera) {
    queue_.Begin(camera.CurrentView(), LightingOf(camera));
    for (Renderer* renderer : Census<Renderer>::All()) {
        if (renderer->IsLive() && camera.layers.Contains(renderer->Self().layer)) renderer->SubmitTo(queue_);
    }
}

PixelArea FrameRenderer::Device::ScreenArea() const {
    return {window_.screenLeft, window_.screenBottom, window_.screenLeft + Screen::Width(),
            window_.screenBottom + Screen::Height()};
}

FrameRenderer::FrameRenderer() : device_(std::make_unique<Device>()) {}

// Defined here because unique_ptr can only delete a Device where its full definition is known.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(const WindowArea& window) { device_->Draw(window); }

Bitmap FrameRenderer::ReadBack() const { return device_->ReadBack(); }

}  // namespace engine
