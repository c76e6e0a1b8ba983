/*
 * Owns an off-screen framebuffer, and copies or reads back the part that was drawn. Bind records
 * that part in `drawn_`, which CopyTo and Read use, so it has to come before them. Where samples
 * must be merged before stretching or reading, Resolve does so through a second, single-sample
 * framebuffer made on first need.
 */
#include "engine/render/backend/render_target.h"

#include <algorithm>

namespace engine {
namespace {

// Acts on the framebuffer currently bound. Asking for 8 samples where the driver allows 4 gives 4,
// and asking for 1 gives plain storage.
void Attach(GLenum attachment, GLuint renderbuffer, const RenderTarget::Shape& shape) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const int samples = shape.samples > 1 ? std::min(shape.samples, mostSamples) : 0;
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, shape.format, shape.width, shape.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Copy(GLuint from, PixelArea source, GLuint to, PixelArea target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Equal areas copy pixel for pixel; only a stretch or a mirroring needs filtering.
    glBlitFramebuffer(source.left, source.bottom, source.right, source.top, target.left, target.bottom, target.right,
                      target.top, GL_COLOR_BUFFER_BIT, source == target ? GL_NEAREST : GL_LINEAR);
}

Rgba8 Unpremultiply(Rgba8 pixel) {
    if (pixel.a == 0) return kClearPixel;
    // Red 64 at alpha 128 becomes 127. A channel can exceed its alpha, as after additive blending,
    // so 200 at alpha 100 is capped at 255 rather than wrapping.
    const auto restore = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

}  // namespace

RenderTarget::RenderTarget(const Shape& shape) : shape_(shape) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    Attach(GL_COLOR_ATTACHMENT0, color_, shape);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, depthAndStencil_,
           {shape.width, shape.height, shape.samples, GL_DEPTH24_STENCIL8});
}

void RenderTarget::Bind(int width, int height) {
    drawn_ = {0, 0, width, height};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
}

// Samples can only be resolved in place; anything else goes through a second buffer.
void RenderTarget::CopyTo(GLuint framebuffer, PixelArea area) {
    Copy(area == drawn_ ? GLuint{framebuffer_} : Resolve(), drawn_, framebuffer, area);
}

Bitmap RenderTarget::Read() {
    Bitmap picture = ReadPixels(Resolve(), drawn_.right, drawn_.top);
    for (Rgba8& pixel : picture.Pixels()) pixel = Unpremultiply(pixel);
    return picture;
}

GLuint RenderTarget::Resolve() {
    if (shape_.samples <= 1) return framebuffer_;
    if (!resolved_) {
        resolved_.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_->framebuffer);
        Attach(GL_COLOR_ATTACHMENT0, resolved_->color, {shape_.width, shape_.height, 1, shape_.format});
    }
    // Repeated on each call, since more may have been drawn since the last one.
    Copy(framebuffer_, drawn_, resolved_->framebuffer, drawn_);
    return resolved_->framebuffer;
}

Bitmap ReadPixels(GLuint framebuffer, int width, int height) {
    Bitmap picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // GL delivers the bottom row first, so rows are swapped end for end. With 5 rows, 0 swaps with
    // 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
    }
    return picture;
}

}  // namespace engine
