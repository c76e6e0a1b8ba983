#pragma once

#include <deque>
#include <map>

#include "engine/scene/template.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

struct Pool {
    std::string tag;
    Template<> objectTemplate;
    Handle<Object> parent;
    // At least 1.
    int size = 1;
};

// Hands out each pool's objects in a ring: nothing is given back, and the oldest is taken again even while in use.
class PoolManager : public Component {
public:
    std::vector<Pool> pools;

    // The one created last.
    static Handle<PoolManager> Instance() { return _instance; }

    // Empty for an unknown tag.
    Handle<Object> SpawnFromPool(std::string_view tag, const Vec3& position, const Quat& rotation);
    Handle<Object> SpawnFromPool(std::string_view tag, Handle<Object> parent, const Vec3& position,
                                 const Quat& rotation);

private:
    void OnCreate() override;

    static inline Handle<PoolManager> _instance;
    std::map<std::string, std::deque<Handle<Object>>, std::less<>> poolDictionnary;
};

}  // namespace VARNOKGameKit
