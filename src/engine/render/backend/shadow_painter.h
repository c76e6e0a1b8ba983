#pragma once

#include "engine/render/backend/painter.h"

namespace engine {

// Shadows fall on level ground only, which is what makes them cheap. Still scenery is flattened once into a
// soft mask that the ground's shader reads; moving things are flattened onto the ground every frame.
class ShadowPainter {
public:
    explicit ShadowPainter(Painter& painter);

    // Binds the mask of the loaded queue's still casters, repainting it if they changed. Changes the target.
    void PrepareStill(const RenderQueue& queue, int pixels);
    void BindNoStill();
    // Darkens the bound target, whose stencil must be clear.
    void PaintMoving(const RenderQueue& queue);

private:
    void PaintStill(const RenderQueue& queue, int pixels);
    void Flatten(const MeshDraw& caster, Material& shadow, const Lighting& lighting);

    Painter& painter_;
    Material still_{"engine/still_shadow"};
    Material soften_{"engine/soften"};
    Material moving_{"engine/moving_shadow"};
    MeshPtr wholeTarget_;
    TexturePtr unshaded_;
    TexturePtr mask_;
    std::size_t maskFingerprint_ = 0;
};

}  // namespace engine
