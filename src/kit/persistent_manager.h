#pragma once

#include "engine/scene/scenes.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

// Like Singleton, for a manager with an object of its own: a duplicate destroys its whole object, and one at the
// root of a scene outlives the scene.
template <class T>
class PersistentManager : public Component {
public:
    // Ready before the components that are built with it.
    static constexpr int kCallOrder = -150;

    // While none is set, the first one found in the scenes becomes the instance.
    static Handle<T> Instance() {
        if (!instance_) instance_ = Scenes::FindFirst<T>();
        return instance_;
    }

protected:
    // Called once, on the instance only.
    virtual void Load() = 0;

private:
    void OnCreate() final {
        if (instance_ && instance_.Get() != this) return Self().Destroy();
        if (!Self().Parent()) Self().KeepAcrossLoads();
        instance_ = static_cast<T*>(this);
        Load();
    }

    static inline Handle<T> instance_;
};

}  // namespace VARNOKGameKit
