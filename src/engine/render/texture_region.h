#pragma once

#include "engine/core/math.h"
#include "engine/render/resource.h"

namespace engine {

// An upright picture somewhere in a texture.
struct TextureRegion {
    TexturePtr texture;
    Vec2 uvBottomLeft{0.0f, 1.0f};
    Vec2 uvTopRight{1.0f, 0.0f};

    // The uv of a point of the picture, given from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 Uv(Vec2 point) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * point; }
};

}  // namespace engine
