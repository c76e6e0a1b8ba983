#pragma once

#include <optional>

#include "engine/render/backend/gl.h"
#include "engine/render/bitmap.h"

namespace engine {

// Two opposite corners, in pixels from the bottom left of a framebuffer; swapping them mirrors a copy.
struct PixelArea {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const PixelArea&) const = default;
};

// Off-screen colour, depth and stencil, multisampled if asked.
class RenderTarget {
public:
    struct Shape {
        int width = 0;
        int height = 0;
        int samples = 1;
        GLenum format = GL_RGBA8;

        bool operator==(const Shape&) const = default;
    };

    explicit RenderTarget(const Shape& shape);

    const Shape& GetShape() const { return shape_; }

    // Directs drawing to this many pixels in its bottom left corner.
    void Bind(int width, int height);
    // Resolves and stretches what was drawn into another framebuffer of the same format.
    void CopyTo(GLuint framebuffer, PixelArea area);
    // What was drawn, with straight alpha.
    Bitmap Read();

private:
    struct Resolved {
        gl::Framebuffer framebuffer;
        gl::Renderbuffer color;
    };

    GLuint Resolve();

    Shape shape_;
    PixelArea drawn_;
    gl::Framebuffer framebuffer_;
    gl::Renderbuffer color_;
    gl::Renderbuffer depthAndStencil_;
    std::optional<Resolved> resolved_;
};

// The bottom left corner of a framebuffer, as it stands.
Bitmap ReadPixels(GLuint framebuffer, int width, int height);

}  // namespace engine
