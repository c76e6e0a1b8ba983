#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"

namespace engine {

// What an effect is painted with. The sprite is rasterised at its natural size; without one it is plain colour.
struct Brush {
    Sprite sprite;
    Blend blend = Blend::Alpha;
    // Whether solid things in front hide it.
    bool depthTest = true;

    // Sets the list's style, and returns the picture to take uv from.
    const TextureRegion& Use(DrawList& list) const;
    void WarmUp(DrawList& list) const;
};

struct RibbonPoint {
    Vec3 position;
    float width = 0.0f;
    Color color;
};

// A band through the points, with the brush's picture from bottom to top across it. It faces the view unless it
// is given a normal. A band whose ends meet is closed without a seam.
void AddRibbon(DrawList& list, const Brush& brush, std::span<const RibbonPoint> points, const View& view,
               std::optional<Vec3> normal = std::nullopt);

}  // namespace engine
