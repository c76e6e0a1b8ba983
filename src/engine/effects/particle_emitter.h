#pragma once

#include "engine/core/event.h"
#include "engine/effects/particle.h"
#include "engine/render/dynamic_renderer.h"

namespace engine {

// Plays a particle effect at its object, on game time: Add<ParticleEmitter>("hit").
class ParticleEmitter : public DynamicRenderer {
public:
    explicit ParticleEmitter(std::shared_ptr<const ParticleEffect> effect);
    explicit ParticleEmitter(std::string_view effectName) : ParticleEmitter(ParticleEffect::Named(effectName)) {}

    // Starts at the end of this frame, from wherever the object is by then. A running loop just goes on.
    void Play();
    // Emits no more; what is in the air lives out its life.
    void Stop() { emitting_ = burstDue_ = false; }
    // Stops and removes every particle, without raising OnFinished. So does being disabled.
    void Clear();

    bool IsEmitting() const { return emitting_; }
    // Until its last particle has died.
    bool IsPlaying() const { return playing_; }
    size_t ParticleCount() const;

    bool playOnEnable = false;
    // Emission is over and the last particle has died.
    Event<> OnFinished;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void BuildGeometry(DrawList& list, const View& view) override;
    void WarmUp(DrawList& list) override;

private:
    struct Swarm {
        std::vector<Particle> particles;
        // The part of a particle that is owed to the next frame.
        float owed = 0.0f;
    };

    void Emit();
    void EmitInto(Swarm& swarm, const ParticleLayer& layer, const Vec3& position);

    std::shared_ptr<const ParticleEffect> effect_;
    // One for each layer.
    std::vector<Swarm> swarms_;
    Vec3 lastPosition_;
    double startedAt_ = 0.0;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;
};

}  // namespace engine
