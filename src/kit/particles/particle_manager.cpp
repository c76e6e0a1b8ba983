/*
 * Lends out particle emitters from named pools that are filled at creation and grow on demand. The
 * ParticleStopAction on each instance returns it when its effect has finished. The object's name
 * is the key back to its pool, so it must not change.
 */
#include "kit/particles/particle_manager.h"

namespace Volley {
namespace {

void Show(ParticleEmitter& particle) {
    particle.Self().SetActive(true);
    particle.Play();
}

}  // namespace

void ParticleManager::OnCreate() {
    Singleton::OnCreate();
    for (ParticlePool& pool : pools) {
        // The map points into `pools`, so that vector must not be resized once this loop has run.
        ENSURE(poolDictionary.emplace(pool.name, &pool).second, "two particle pools have one name");
        for (int i = 0; i < pool.initialCount; ++i) pool.particles.push_back(MakeInstance(pool));
    }
}

ParticleEmitter& ParticleManager::MakeInstance(const ParticlePool& pool) {
    ParticleEmitter& particle = pool.effectTemplate.Instantiate(Self());
    particle.Self().name = pool.name;
    particle.Self().Add<ParticleStopAction>(particle);
    particle.Self().SetActive(false);
    return particle;
}

Handle<ParticleEmitter> ParticleManager::GetParticle(std::string_view name, const Vec3& position) {
    const auto entry = poolDictionary.find(name);
    if (entry == poolDictionary.end()) {
        Log::Error("Particle pool with name {} does not exist", name);
        return {};
    }
    ParticlePool& pool = *entry->second;
    const bool allInUse = pool.particles.empty();
    const Handle<ParticleEmitter> particle = allInUse ? MakeInstance(pool) : pool.particles.front();
    particle->Self().SetPosition(position);
    if (allInUse) {
        Show(*particle);
    } else {
        // Removed at once although it plays in the next frame, so a second request in this frame
        // gets another emitter.
        pool.particles.pop_front();
        After(NextFrame(), [particle] { Show(*particle); });
    }
    return particle;
}

void ParticleManager::ReturnParticle(ParticleEmitter& particle) {
    particle.Clear();
    particle.Self().SetActive(false);
    // Returned to the back while requests take the front, so the longest idle one is reused first.
    poolDictionary.at(particle.Self().name)->particles.push_back(particle);
}

void ParticleStopAction::OnCreate() {
    ps->OnFinished.Subscribe(this, [this] { ParticleManager::Instance()->ReturnParticle(*ps); });
}

}  // namespace Volley
