#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "engine/ui/graphic.h"

namespace engine {

// A burst or a stream of sprites from its object's rectangle, in real time. Each particle's place is worked out
// from its age when it is drawn, so an effect that nobody sees costs nothing.
class UiParticles final : public Graphic {
public:
    // Each particle draws its own value between the two.
    struct Range {
        float least = 0.0f;
        float most = least;
    };

    struct Particle {
        // In the object's own space.
        Vec2 position;
        float size;
        float degrees;
        Color color;
    };

    Sprite sprite;
    bool additive = false;
    // One is drawn for each particle.
    std::vector<Color> colors{kWhite};

    int count = 20;
    // The particles set off evenly over this time; all at once for 0.
    float emitSeconds = 0.0f;
    // Each particle sets off again as it ends, until Clear.
    bool loops = false;
    bool playsOnEnable = false;

    Range lifeSeconds{1.0f};
    // Canvas units, and degrees anticlockwise from the right.
    Range size{60.0f};
    Range speed{200.0f, 600.0f};
    Range direction{0.0f, 360.0f};
    Range spin;
    Vec2 gravity{0.0f};
    // The exponential rate at which a particle loses its speed.
    float drag = 0.0f;
    Curve sizeOverLife = Curve::Constant(1.0f);
    Curve alphaOverLife = Curve::Constant(1.0f);
    // If set, the particles curve toward it and end their lives there.
    Handle<Object> target;

    // Starts from the beginning.
    void Play();
    void Clear() { startedAt_.reset(); }
    bool IsPlaying() const;
    std::vector<Particle> Living() const;

    void Paint(UiPainter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }

    float Elapsed() const;
    std::optional<Particle> ParticleAt(int index) const;
    Vec2 Travel(Vec2 velocity, float age) const;

    std::optional<double> startedAt_;
    std::uint64_t seed_ = 0;
};

}  // namespace engine
