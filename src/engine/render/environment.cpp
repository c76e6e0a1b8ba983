/*
 * Finds the lighting in force in one pass over the environments, oldest first.
 */
#include "engine/render/environment.h"

#include "engine/scene/scenes.h"

namespace engine {

const Lighting& Environment::Current() {
    static constexpr Lighting kDefault;
    const Lighting* newest = &kDefault;
    for (const Environment* environment : Census<Environment>::All()) {
        if (!environment->IsLive()) continue;
        if (&environment->Self().OwningScene() == &Scenes::Active()) return environment->lighting;
        // Overwritten by each later live one, so the newest remains.
        newest = &environment->lighting;
    }
    return *newest;
}

}  // namespace engine
