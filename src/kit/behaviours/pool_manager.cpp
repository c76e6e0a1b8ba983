/*
 * Fills one ring of inactive objects for each tag on creation, then serves spawns by turning that
 * ring.
 */
#include "kit/behaviours/pool_manager.h"

namespace VARNOKGameKit {

void PoolManager::OnCreate() {
    _instance = this;
    for (const Pool& pool : pools) {
        // A repeated tag would add its objects to the earlier pool's ring. A size of at least 1
        // means that front() below has an object to return.
        ENSURE(pool.size > 0 && !poolDictionnary.contains(pool.tag), "a pool needs objects and a tag of its own");
        for (int i = 0; i < pool.size; ++i) {
            poolDictionnary[pool.tag].emplace_back(pool.objectTemplate.Instantiate(pool.parent))->SetActive(false);
        }
    }
}

Handle<Object> PoolManager::SpawnFromPool(std::string_view tag, const Vec3& position, const Quat& rotation) {
    const auto pool = poolDictionnary.find(tag);
    if (pool == poolDictionnary.end()) {
        Log::Warning("Pool with tag : {} doesn't exist.", tag);
        return {};
    }
    auto& ring = pool->second;
    // The front handle is copied to the back before it is popped: A, B, C gives out A and leaves
    // B, C, A.
    const Handle<Object> spawned = ring.emplace_back(Handle(ring.front()));
    ring.pop_front();
    spawned->SetPosition(position);
    spawned->SetRotation(rotation);
    spawned->SetActive(true);
    return spawned;
}

Handle<Object> PoolManager::SpawnFromPool(std::string_view tag, Handle<Object> parent, const Vec3& position,
                                          const Quat& rotation) {
    const Handle<Object> spawned = SpawnFromPool(tag, position, rotation);
    if (spawned) spawned->SetParent(parent);
    return spawned;
}

}  // namespace VARNOKGameKit
