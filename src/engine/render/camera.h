#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/census.h"
#include "engine/render/lighting.h"
#include "engine/render/resource.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace engine {

// Looks along its object's forward direction. The main camera fills the screen; one with a target fills that.
class Camera : public Component {
public:
    // Of the live cameras without a target, the one of highest priority; the newest of equals.
    static Handle<Camera> Main();

    float fieldOfView = 60.0f;  // vertical
    bool orthographic = false;
    float orthographicHalfHeight = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int priority = 0;
    LayerMask layers = LayerMask::All();
    std::optional<Color> background;   // none: the sky
    std::optional<Lighting> lighting;  // none: the environment's
    // A colour texture, drawn into on every drawn frame while this is live. Still things cast no shadow there.
    TexturePtr target;

    // Of its target, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    View CurrentView() const;

    // Screen points are pixels from the bottom left, with z the distance ahead of the camera (negative behind it).
    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ScreenToWorld(const Vec3& screen) const;

private:
    // Half the width and height that are seen at this distance ahead.
    Vec2 HalfSizeAt(float distance) const;

    Census<Camera> census_{this};
};

}  // namespace engine
