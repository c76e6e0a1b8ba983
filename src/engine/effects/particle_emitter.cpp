/*
 * Play only sets flags; the work is done once a frame in OnLateFrame, which drops dead particles,
 * emits new ones while emission lasts and raises OnFinished once nothing is left. Each swarm
 * belongs to the effect's layer with the same index, and BuildGeometry draws them in those pairs.
 * New particles are spread over the way from lastPosition_ to the present position, so that
 * position and burstDue_ must hold still until each layer has had its turn in Emit.
 */
#include "engine/effects/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Keeps a teleport from filling the world with a trail.
constexpr float kMostInOneFrame = 64.0f;

}  // namespace

// swarms_ is sized from the member, as the parameter has been moved from by then; this relies on
// effect_ being declared before swarms_.
ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleEffect> effect)
    : effect_(std::move(effect)), swarms_(effect_->layers.size()) {}

void ParticleEmitter::Play() {
    // An effect without a loop starts over even while it emits: its clock and burst begin again,
    // and particles already in the air stay, except in ribbons.
    if (emitting_ && effect_->loops) return;
    playing_ = emitting_ = burstDue_ = true;
    startedAt_ = Time::Now();
}

void ParticleEmitter::Clear() {
    Stop();
    // With playing_ false, OnLateFrame returns at once, which is what keeps OnFinished from being
    // raised.
    playing_ = false;
    for (Swarm& swarm : swarms_) swarm.particles.clear();
}

size_t ParticleEmitter::ParticleCount() const {
    size_t count = 0;
    for (const Swarm& swarm : swarms_) count += swarm.particles.size();
    return count;
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() { Clear(); }

void ParticleEmitter::OnLateFrame() {
    if (!playing_) return;
    const double now = Time::Now();
    for (Swarm& swarm : swarms_) {
        std::erase_if(swarm.particles, [now](const Particle& each) { return now - each.bornAt >= each.life; });
    }
    if (emitting_) Emit();
    playing_ = emitting_ || ParticleCount() > 0;
    if (!playing_) OnFinished.Raise();
}

void ParticleEmitter::Emit() {
    const Vec3 position = Self().Position();
    // A new play has no way behind it yet, so perMetre must not count the distance from where the
    // last play ended.
    if (burstDue_) lastPosition_ = position;
    for (size_t i = 0; i < swarms_.size(); ++i) EmitInto(swarms_[i], effect_->layers[i], position);
    lastPosition_ = position;
    burstDue_ = false;
    // Judged after emitting, so an effect whose seconds are 0 still gives its burst and then stops
    // in the same frame.
    emitting_ = effect_->loops || Time::Now() - startedAt_ < effect_->seconds;
}

void ParticleEmitter::EmitInto(Swarm& swarm, const ParticleLayer& layer, const Vec3& position) {
    const auto emit = [&](float alongFrame) {
        const Vec3 origin = layer.attached ? Vec3() : Lerp(lastPosition_, position, alongFrame);
        // Particles are born at moments spread over the frame: at 0.25 of a frame of 0.02 s, one
        // is already 0.015 s old.
        const double bornAt = Time::Now() - (1.0f - alongFrame) * Time::Delta();
        swarm.particles.push_back(Particle::Emit(layer, origin, Self().Rotation(), bornAt));
    };
    // A ribbon returns before the counts below, so burst, perSecond and perMetre do nothing for
    // it.
    if (layer.facing == ParticleLayer::Facing::Ribbon) {
        // A band starts afresh rather than reach back to an earlier play, and has a joint for each move.
        if (burstDue_) swarm.particles.clear();
        if (burstDue_ || position != lastPosition_) emit(1.0f);
        return;
    }
    for (int i = 0; burstDue_ && i < layer.burst; ++i) emit(1.0f);

    const float due = layer.perSecond * Time::Delta() + layer.perMetre * glm::distance(lastPosition_, position);
    // At 90 a second and 60 frames a second, 1.5 are due: one is emitted and 0.5 owed, then two
    // and nothing owed. Above the cap the whole particles are dropped, not owed: 100.25 due emits
    // 64 and keeps 0.25.
    const float count = std::floor(std::min(swarm.owed + due, kMostInOneFrame));
    swarm.owed = glm::fract(swarm.owed + due);
    for (float i = 1.0f; i <= count; ++i) emit(i / count);
}

void ParticleEmitter::BuildGeometry(DrawList& list, const View& view) {
    for (size_t i = 0; i < swarms_.size(); ++i) {
        const ParticleLayer& layer = effect_->layers[i];
        // Attached particles were emitted around a zero origin, so the emitter's present position
        // is added only when they are drawn.
        AddParticles(list, view, layer, swarms_[i].particles, Time::Now(), layer.attached ? Self().Position() : Vec3());
    }
}

void ParticleEmitter::WarmUp(DrawList& list) {
    for (const ParticleLayer& layer : effect_->layers) layer.brush.WarmUp(list);
}

}  // namespace engine
