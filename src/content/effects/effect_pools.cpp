/*
 * Adds one pool per member of the tuning file, with the member's key naming both the pool and its
 * recipe.
 */
#include "content/effects/effect_pools.h"

#include "engine/core/data_node.h"

Volley::ParticleManager& AddParticleManager(Object& object) {
    const BuildScope wiring;
    auto& manager = object.Add<Volley::ParticleManager>();
    for (const DataNode& pool : DataNode::LoadAsset("tuning/particle_pools.json").Members()) {
        const auto effect = ParticleEffect::Named(pool["effect"].As<std::string>());
        // Captures the effect by value, as the recipe outlives this pass of the loop.
        const auto recipe = [effect](Object& root) -> ParticleEmitter& { return root.Add<ParticleEmitter>(effect); };
        manager.pools.push_back({pool.Key(), {pool.Key(), recipe}, pool["initialCount"].As<int>()});
    }
    return manager;
}
