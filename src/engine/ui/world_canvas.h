#pragma once

#include "engine/render/dynamic_renderer.h"

namespace engine {

// Draws the graphics beneath its object in the world, on the object's xy plane. Scale the object to the metres
// that one canvas unit should be. The pointer does not reach it.
class WorldCanvas final : public DynamicRenderer {
public:
    // About how large a canvas unit is seen, which decides how finely things are drawn.
    float pixelsPerUnit = 0.5f;
    // Whether solid things in front of it hide it.
    bool depthTest = false;

private:
    void BuildGeometry(DrawList& list, const View& view) override;
    void WarmUp(DrawList& list) override;
};

}  // namespace engine
