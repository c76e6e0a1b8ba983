#pragma once

#include <deque>
#include <map>

#include "engine/effects/particle_emitter.h"
#include "engine/scene/template.h"
#include "kit/singleton.h"

namespace Volley {

struct ParticlePool {
    std::string name;
    Template<ParticleEmitter> effectTemplate;
    int initialCount = 10;
    // The idle instances.
    std::deque<Handle<ParticleEmitter>> particles;
};

// Plays effects by name from pools, so that a rally creates no objects.
class ParticleManager : public VARNOKGameKit::Singleton<ParticleManager> {
public:
    std::vector<ParticlePool> pools;

    // The effect, which the caller may still move or turn before it plays; empty for an unknown name.
    Handle<ParticleEmitter> GetParticle(std::string_view name, const Vec3& position);
    void ReturnParticle(ParticleEmitter& particle);

protected:
    void OnCreate() override;

private:
    ParticleEmitter& MakeInstance(const ParticlePool& pool);

    std::map<std::string, ParticlePool*, std::less<>> poolDictionary;
};

// Hands a pooled effect back when it has played out.
class ParticleStopAction : public Component {
public:
    explicit ParticleStopAction(ParticleEmitter& effect) : ps(effect) {}

protected:
    void OnCreate() override;

private:
    Handle<ParticleEmitter> ps;
};

}  // namespace Volley
