#pragma once

#include <span>

#include "engine/effects/particle_effect.h"

namespace engine {

// A particle as it was born. Its flight is a formula of its age, so it costs nothing until it is drawn.
struct Particle {
    // Draws from the decoration stream.
    static Particle Emit(const ParticleLayer& layer, const Vec3& origin, const Quat& rotation, double now);

    double bornAt = 0.0;
    float life = 0.0f;
    Vec3 origin;
    Vec3 velocity;
    float size = 0.0f;
    float angle = 0.0f;
    float spin = 0.0f;
    Color tint;
};

// `shift` is added to every particle's position.
void AddParticles(DrawList& list, const View& view, const ParticleLayer& layer, std::span<const Particle> particles,
                  double now, const Vec3& shift);

}  // namespace engine
