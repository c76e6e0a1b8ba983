/*
 * Makes particles from random draws and paints them at a given time without updating them. Emit
 * fixes every random choice at birth, and GlimpseOf works out place and look from the age.
 * AddParticles then passes each result through Extent to draw a picture, or joins them all, in the
 * order given, into one ribbon.
 */
#include "engine/effects/particle.h"

#include "engine/core/random.h"

namespace engine {
namespace {

// Where a particle is now, and how it looks.
struct Glimpse : RibbonPoint {
    Vec3 velocity;
    float angle;
};

// Equal ends use up no draw, so widening a fixed value into a range shifts the later draws of the
// stream.
float Draw(const Vec2& range) { return range.x == range.y ? range.x : Random::Decor().Range(range.x, range.y); }

Vec3 DrawDirection(const ParticleLayer& layer) {
    // Drawing the cosine rather than the angle spreads directions evenly over the cone's solid
    // angle; drawn by angle, they would crowd around its axis.
    const float along = Draw(glm::cos(glm::radians(layer.spread)));
    const float around = Draw({0.0f, 2.0f * kPi});
    const float aside = std::sqrt(std::max(0.0f, 1.0f - along * along));
    return LookRotation(layer.direction) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

Glimpse GlimpseOf(const Particle& particle, const ParticleLayer& layer, double now, const Vec3& shift) {
    const auto age = static_cast<float>(now - particle.bornAt);
    // Held at 1 once the life is over. Particles past their life are not skipped here, so the
    // caller decides which ones to pass.
    const float t = InverseLerp(0.0f, particle.life, age);
    // Drag slows the launch only; gravity is added to that.
    const float speedLeft = std::exp(-layer.drag * age);
    // The launch speed summed over the age. Without drag the formula would be 0 / 0, and its limit
    // is the age itself. With drag 2 at age 1 it is (1 - 0.135) / 2, about 0.43.
    const float travel = layer.drag > 0.0f ? (1.0f - speedLeft) / layer.drag : age;
    const Vec3 fall = kUp * layer.gravity * age;
    // The fall is a speed gained evenly from zero, so half of it times the age is the distance:
    // gravity -10 at age 2 gives a speed of -20 and a drop of 20.
    const Vec3 position = particle.origin + shift + particle.velocity * travel + fall * age / 2.0f;
    return {{position, particle.size * layer.sizeOverLife.Evaluate(t), particle.tint * layer.colorOverLife.Evaluate(t)},
            particle.velocity * speedLeft + fall,
            glm::radians(particle.angle + particle.spin * age)};
}

// Half the picture's extent to the right and up.
std::pair<Vec3, Vec3> Extent(const Glimpse& seen, const ParticleLayer& layer, const View& view) {
    const float radius = seen.width / 2.0f;
    if (layer.facing == ParticleLayer::Facing::Streak) {
        // The velocity as the view sees it, without the part towards or away from it. Stretch 0.1
        // at 10 units a second adds 0.5 to the half length. Motion straight along the view leaves
        // no direction, and the picture shrinks to nothing.
        const Vec3 across = seen.velocity - view.Forward() * glm::dot(seen.velocity, view.Forward());
        const Vec3 along = Normalized(across);
        return {glm::cross(along, view.Forward()) * radius, along * radius + across * layer.stretch / 2.0f};
    }
    const bool level = layer.facing == ParticleLayer::Facing::Ground;
    const Vec3 right = (level ? kRight : view.Right()) * radius;
    const Vec3 up = (level ? kForward : view.Up()) * radius;
    const float cosine = std::cos(seen.angle);
    const float sine = std::sin(seen.angle);
    // Turns right towards up: at 90 degrees right becomes up, and up becomes the old left.
    return {right * cosine + up * sine, up * cosine - right * sine};
}

}  // namespace

Particle Particle::Emit(const ParticleLayer& layer, const Vec3& origin, const Quat& rotation, double now) {
    const Vec3 direction = rotation * DrawDirection(layer);
    // The initialisers run in the order written, so moving a field changes which draw it gets. The
    // one direction serves both origin and velocity, so a particle starts out along the line of
    // its launch.
    return {
        .bornAt = now,
        .life = Draw(layer.life),
        .origin = origin + rotation * layer.offset + direction * Draw({0.0f, layer.radius}),
        .velocity = direction * Draw(layer.speed),
        .size = Draw(layer.size),
        .angle = Draw(layer.angle),
        .spin = Draw(layer.spin),
        .tint = layer.tints.empty() ? kWhite : layer.tints[Random::Decor().Index(layer.tints.size())],
    };
}

void AddParticles(DrawList& list, const View& view, const ParticleLayer& layer, std::span<const Particle> particles,
                  double now, const Vec3& shift) {
    if (particles.empty()) return;
    if (layer.facing == ParticleLayer::Facing::Ribbon) {
        std::vector<RibbonPoint> band;
        // Keeps only the ribbon point; a band has no use for the velocity and angle.
        for (const Particle& particle : particles) band.push_back(GlimpseOf(particle, layer, now, shift));
        return AddRibbon(list, layer.brush, band, view);
    }
    const TextureRegion& picture = layer.brush.Use(list);
    for (const Particle& particle : particles) {
        const Glimpse seen = GlimpseOf(particle, layer, now, shift);
        const auto [right, up] = Extent(seen, layer, view);
        list.AddPicture(seen.position, right, up, picture, seen.color);
    }
}

}  // namespace engine
