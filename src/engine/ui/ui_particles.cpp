/*
 * Works out each particle afresh from the start time, the seed and its index, with no state kept
 * between frames. Paint gathers the living ones into a single mesh of one texture and blend, so
 * the whole effect is one call to the painter.
 */
#include "engine/ui/ui_particles.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

float Draw(Random& random, UiParticles::Range range) { return random.Range(range.least, range.most); }

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The quad is built around the origin so that it turns about its centre, and only the vertices
// just added are moved.
void AddParticle(UiMesh& mesh, const UiParticles::Particle& particle, Vec2 halfShape, const TextureRegion& image) {
    const size_t first = mesh.vertices.size();
    mesh.AddQuad({-halfShape, halfShape}, {image.uvBottomLeft, image.uvTopRight}, particle.color);
    const Vec2 right = Heading(particle.degrees) * particle.size;
    const glm::mat2 axes(right, Vec2(-right.y, right.x));
    for (UiVertex& vertex : std::span(mesh.vertices).subspan(first)) {
        vertex.position = particle.position + axes * vertex.position;
    }
}

}  // namespace

void UiParticles::Play() {
    startedAt_ = Time::RealNow();
    // The low 32 bits are left free for the particle's index.
    seed_ = std::uint64_t{Random::Decor().Bits()} << 32;
}

void UiParticles::OnEnable() {
    if (playsOnEnable) Play();
}

float UiParticles::Elapsed() const { return static_cast<float>(Time::RealNow() - *startedAt_); }

bool UiParticles::IsPlaying() const { return startedAt_ && (loops || Elapsed() < emitSeconds + lifeSeconds.most); }

std::vector<UiParticles::Particle> UiParticles::Living() const {
    std::vector<Particle> living;
    for (int index = 0; IsPlaying() && index < count; ++index) {
        if (const auto particle = ParticleAt(index)) living.push_back(*particle);
    }
    return living;
}

// Divides the time since this particle set off by its lifetime. With 20 particles over 2 seconds,
// number 10 starts at 1 second; if it lives 1 second, it is at 0.25 after 1.25 seconds. When
// looping, 3.5 seconds gives 2.5: the third life, half over.
std::optional<UiParticles::Particle> UiParticles::ParticleAt(int index) const {
    Random own(seed_ + static_cast<std::uint64_t>(index));
    const float life = Draw(own, lifeSeconds);
    const float lives = (Elapsed() - emitSeconds * static_cast<float>(index) / static_cast<float>(count)) / life;
    if (life <= 0.0f || lives < 0.0f || (lives >= 1.0f && !loops)) return {};

    // The number of finished lives goes into the seed, so values hold still during a life and
    // change with the next. They depend on the order of the draws below.
    Random random(own.Bits() + static_cast<std::uint64_t>(lives));
    const float progress = lives - std::floor(lives);
    const float age = progress * life;
    Vec2 position = Area().LocalRect().min + Area().Size() * Vec2{random.Value(), random.Value()};
    const Vec2 heading = Heading(Draw(random, direction));
    position += Travel(heading * Draw(random, speed), age);
    // The cube holds the pull back until late: 0.125 of the way at half life, all of it at the
    // end.
    if (target) position = Lerp(position, Vec2(Self().ToLocal(target->Position())), progress * progress * progress);

    const Color tint = colors.empty() ? kWhite : colors[random.Index(colors.size())];
    return Particle{position, Draw(random, size) * sizeOverLife.Evaluate(progress), Draw(random, spin) * age,
                    tint.WithAlpha(tint.a * alphaOverLife.Evaluate(progress))};
}

// Drag pulls the velocity toward gravity / drag. Without gravity, a speed of 600 and a drag of 2
// never carry it further than 300. Zero drag needs its own formula, since it would divide by zero.
Vec2 UiParticles::Travel(Vec2 velocity, float age) const {
    if (drag <= 0.0f) return velocity * age + gravity * (age * age / 2);
    const Vec2 terminal = gravity / drag;
    return terminal * age + (velocity - terminal) * ((1.0f - std::exp(-drag * age)) / drag);
}

void UiParticles::Paint(UiPainter& painter) {
    if (!sprite || !IsPlaying()) return;
    const float longestSide = std::max(sprite.Size().x, sprite.Size().y);
    const TextureRegion& image = sprite.Image(painter.PixelsPerUnit() * size.most / longestSide);
    UiMesh mesh;
    mesh.style.texture = image.texture;
    mesh.style.blend = additive ? Blend::Additive : Blend::Alpha;
    for (const Particle& particle : Living()) AddParticle(mesh, particle, sprite.Size() / (2 * longestSide), image);
    painter.Paint(mesh);
}

}  // namespace engine
