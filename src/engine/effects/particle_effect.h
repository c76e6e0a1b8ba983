#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/effects/brush.h"
#include "engine/tween/curve.h"
#include "engine/tween/gradient.h"

namespace engine {

// One kind of particle in an effect. A Vec2 is a range that each particle draws from.
struct ParticleLayer {
    enum class Facing {
        View,
        // Faces the view, drawn out along its velocity.
        Streak,
        // Lies level.
        Ground,
        // The particles are joined into one band, whose width is their size.
        Ribbon,
    };

    Brush brush;
    Facing facing = Facing::View;
    // Moves with the emitter instead of staying behind.
    bool attached = false;

    int burst = 0;
    float perSecond = 0.0f;
    float perMetre = 0.0f;

    Vec3 offset;
    // Particles start up to this far from the emitter, on the side they fly to.
    float radius = 0.0f;
    // In the emitter's axes. They leave between these two angles, in degrees, from it.
    Vec3 direction = kUp;
    Vec2 spread{0.0f, 180.0f};
    Vec2 speed;
    // Vertical acceleration, and the rate a second at which speed decays.
    float gravity = 0.0f;
    float drag = 0.0f;

    Vec2 life{1.0f};
    Vec2 size{0.1f};
    // Degrees, and degrees a second.
    Vec2 angle{0.0f, 360.0f};
    Vec2 spin;
    // A streak is longer by its speed times this many seconds.
    float stretch = 0.0f;
    Curve sizeOverLife = Curve::Constant(1.0f);
    Gradient colorOverLife;
    // Each particle is tinted with one of these, if there are any.
    std::vector<Color> tints;
};

struct ParticleEffect {
    // assets/effects/<name>.json, read once a run.
    static std::shared_ptr<const ParticleEffect> Named(std::string_view name);

    // How long it emits, in game seconds, unless it loops.
    float seconds = 0.0f;
    bool loops = false;
    std::vector<ParticleLayer> layers;
};

}  // namespace engine
