#pragma once

#include "engine/effects/brush.h"
#include "engine/render/dynamic_renderer.h"

namespace engine {

// An unlit picture in the world, centred on its object.
class WorldSprite : public DynamicRenderer {
public:
    Brush brush;
    Color color;
    // In metres, before its object's scale.
    Vec2 size{1.0f};
    // Otherwise it lies in its object's x-y plane.
    bool facesView = false;

protected:
    void BuildGeometry(DrawList& list, const View& view) override;
    void WarmUp(DrawList& list) override { brush.WarmUp(list); }
};

}  // namespace engine
