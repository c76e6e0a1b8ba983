/*
 * Flattens shadow casters with a slant taken from the lighting. Still casters go into a large
 * coverage mask that is softened into a smaller one, kept until their fingerprint changes, and
 * bound to a texture unit of its own. Moving casters are drawn straight into the bound target.
 * Both go through Flatten and the Painter, so the queue must already be loaded there.
 */
#include "engine/render/backend/shadow_painter.h"

#include <string_view>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Per side: a mask of 1024 pixels is first painted at 2048.
constexpr int kOversampling = 2;

TexturePtr BlankMask(int pixels) { return Texture::Blank(pixels, pixels, {.format = TextureFormat::Coverage}); }

// Hashes raw bytes, so T should have no padding. Multiplying first makes the order of the values
// count.
template <class T>
void Mix(std::size_t& fingerprint, const T& value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    fingerprint = fingerprint * 31 + std::hash<std::string_view>{}(bytes);
}

std::size_t Fingerprint(const RenderQueue& queue, int pixels) {
    const Lighting& light = queue.lighting;
    std::size_t fingerprint = pixels;
    Mix(fingerprint, light.toSun);
    Mix(fingerprint, Vec4(light.shadowCentre, light.shadowSpan, light.groundHeight));
    for (const MeshDraw& caster : queue.stillCasters) {
        Mix(fingerprint, caster.mesh->Id());
        Mix(fingerprint, caster.world);
        for (const Mat4& matrix : std::span(queue.instances).subspan(caster.instances.first, caster.instances.count)) {
            Mix(fingerprint, matrix);
        }
    }
    return fingerprint;
}

void BindAsStillShadows(DeviceStore& store, Texture& mask) {
    glActiveTexture(GL_TEXTURE0 + gl::kStillShadowUnit);
    store.Bind(mask);
    // Later texture binds expect the surface unit to be active.
    glActiveTexture(GL_TEXTURE0 + gl::kSurfaceUnit);
}

}  // namespace

ShadowPainter::ShadowPainter(Painter& painter)
    : painter_(painter), wholeTarget_(WholeTargetQuad()), unshaded_(BlankMask(2)) {}

void ShadowPainter::PrepareStill(const RenderQueue& queue, int pixels) {
    if (queue.stillCasters.empty()) return BindNoStill();
    const std::size_t fingerprint = Fingerprint(queue, pixels);
    // Without a mask there is nothing to compare with, whatever the stored fingerprint.
    if (!mask_ || fingerprint != maskFingerprint_) PaintStill(queue, pixels);
    maskFingerprint_ = fingerprint;
    BindAsStillShadows(painter_.store, *mask_);
}

void ShadowPainter::BindNoStill() { BindAsStillShadows(painter_.store, *unshaded_); }

void ShadowPainter::PaintStill(const RenderQueue& queue, int pixels) {
    const gl::Framebuffer framebuffer;
    const auto drawInto = [&](Texture& texture) {
        gl::DrawInto(framebuffer, painter_.store.Bind(texture));
        glViewport(0, 0, texture.Width(), texture.Height());
    };
    // Keeps the mask about to be replaced from being read by the draws below.
    BindNoStill();
    glDisable(GL_DEPTH_TEST);

    soften_.texture = BlankMask(pixels * kOversampling);
    drawInto(*soften_.texture);
    glEnable(GL_BLEND);
    // Overlapping casters keep the strongest coverage instead of adding up: 0.6 and 0.5 give 0.6.
    // The equation must be put back afterwards, as other blending counts on addition.
    glBlendEquation(GL_MAX);
    for (const MeshDraw& caster : queue.stillCasters) Flatten(caster, still_, queue.lighting);
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);

    mask_ = BlankMask(pixels);
    drawInto(*mask_);
    soften_.SetFloat("_Texel", 1.0f / pixels);
    painter_.Draw({.mesh = wholeTarget_.get()}, soften_);
    // Lets go of the oversampled mask; only the softened one is needed from here on.
    soften_.texture = nullptr;
}

// The stencil lets each pixel be darkened once, however many triangles fall on it.
void ShadowPainter::PaintMoving(const RenderQueue& queue) {
    glEnable(GL_STENCIL_TEST);
    // The first triangle to pass finds 0 and raises it to 1, so later ones fail there. Pixels that
    // fail the depth test are not counted.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    // Multiplies what is there by the shadow's colour: 0.5 under 0.7 becomes 0.35.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    for (const MeshDraw& caster : queue.movingCasters) Flatten(caster, moving_, queue.lighting);
    glDisable(GL_STENCIL_TEST);
}

// The shadow material is shared by all casters of its kind, so everything that varies is set for
// each draw. Still casters that aren't opaque lend their texture, and moving ones are drawn at
// outline detail. Clearing the texture at the end avoids holding on to a caster's.
void ShadowPainter::Flatten(const MeshDraw& caster, Material& shadow, const Lighting& lighting) {
    const bool isStill = caster.shadow == Shadow::Still;
    const bool letsLightThrough = isStill && caster.material->blend != Blend::Opaque;
    shadow.texture = letsLightThrough ? caster.material->texture : nullptr;
    shadow.doubleSided = isStill || caster.material->doubleSided;
    shadow.SetVector("_Slant", Vec4(ShadowSlant(caster.shadow, lighting), 0.0f, 0.0f));
    painter_.Draw(caster, shadow, isStill ? DeviceStore::Detail::Full : DeviceStore::Detail::Outline);
    shadow.texture = nullptr;
}

}  // namespace engine
