#pragma once

#include "engine/effects/brush.h"
#include "engine/render/dynamic_renderer.h"

namespace engine {

// A flat light: a soft disc, facing the view, that brightens whatever is behind it.
class GlowLight : public DynamicRenderer {
public:
    Color color;
    // From 0 to 1.
    float intensity = 1.0f;
    float radius = 1.0f;

protected:
    void BuildGeometry(DrawList& list, const View& view) override;
    void WarmUp(DrawList& list) override { brush_.WarmUp(list); }

private:
    Brush brush_{Sprite::Named("effects/glow"), Blend::Additive};
};

}  // namespace engine
