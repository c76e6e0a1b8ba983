#pragma once

#include "engine/scene/object.h"

namespace engine {

// For a component that depends on where its object sits in the hierarchy. It is told enabled or not.
class HierarchyListener {
public:
    virtual void OnParentChanged(Handle<Object> formerParent, Keep keep) = 0;
    virtual void OnSiblingIndexChanged() = 0;

protected:
    ~HierarchyListener() = default;
};

}  // namespace engine
