/*
 * Smooths a picture's edges on its way to a framebuffer, in two steps through a texture that is
 * kept while the area's size stays the same.
 */
#include "engine/render/backend/edge_smoother.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/texture.h"

namespace engine {

EdgeSmoother::EdgeSmoother(Painter& painter) : painter_(painter), wholeTarget_(WholeTargetQuad()) {
    material_.doubleSided = true;
}

// The picture is first copied into a texture at the area's size, stretched and mirrored there, so that the pass
// reads it pixel for pixel.
void EdgeSmoother::Copy(RenderTarget& source, GLuint framebuffer, PixelArea area) {
    const int width = std::abs(area.right - area.left);
    const int height = std::abs(area.top - area.bottom);
    TexturePtr& picture = material_.texture;
    if (!picture || picture->Width() != width || picture->Height() != height) picture = Texture::Blank(width, height);
    gl::DrawInto(picture_, painter_.store.Bind(*picture));
    // An area with bottom 100, top 0, left 0 and right 200 is copied with bottom 100 and top 0
    // into a 200 by 100 texture. The mirroring is thus done here, and the pass below draws upright
    // into the viewport.
    source.CopyTo(picture_, {.left = area.right < area.left ? width : 0,
                             .bottom = area.top < area.bottom ? height : 0,
                             .right = area.right < area.left ? 0 : width,
                             .top = area.top < area.bottom ? 0 : height});

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(std::min(area.left, area.right), std::min(area.bottom, area.top), width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    // The size of one pixel in texture coordinates: 0.005 by 0.01 for a picture of 200 by 100.
    material_.SetVector("_Texel", Vec4(1.0f / width, 1.0f / height, 0.0f, 0.0f));
    painter_.Draw({.mesh = wholeTarget_.get()}, material_);
}

}  // namespace engine
