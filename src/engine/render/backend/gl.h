/*
 * Owns OpenGL ES objects and wraps the calls that fill, describe and attach them. The helpers work
 * by binding and mostly leave their object bound, so callers must allow for the changed state. A
 * context has to be current whenever an object is made or destroyed.
 */
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

namespace engine::gl {

// Owns one object of the current context.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name_); }
    ~Name() { Delete(1, &name_); }
    // The moved-from object keeps 0, which the glDelete functions ignore. Declaring the moves also
    // rules out copies, so no name is deleted twice.
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        // The name held before passes to `other` and is deleted along with it.
        std::swap(name_, other.name_);
        return *this;
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Query = Name<glGenQueries, glDeleteQueries>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

// These match include/common.glsl.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kParams, kInstanceMatrix };
enum TextureUnit : GLint { kSurfaceUnit, kStillShadowUnit };
inline constexpr GLuint kFrameBlockBinding = 0;

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> contents, GLenum usage) {
    // Replaces the buffer's whole contents and leaves it bound to `target`.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(contents.size_bytes()), contents.data(), usage);
}

// With a buffer bound, OpenGL takes its pointer argument as a byte offset into that buffer.
inline const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Reads an attribute from the bound array buffer: floats, or bytes that stand for 0 to 1.
inline void Point(GLuint attribute, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, stride, Offset(offset));
}

// Allocates a smoothly filtered texture and leaves it bound.
inline void Allocate(GLuint texture, GLenum format, int width, int height, int levels = 1, bool repeat = false) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: another size or number of levels needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

inline void DrawInto(GLuint framebuffer, GLuint texture) {
    // Only the draw binding changes, so a framebuffer bound for reading stays bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace engine::gl
