#pragma once

#include "engine/render/census.h"
#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

// Gives its scene light, air and a sky.
class Environment : public Component {
public:
    explicit Environment(const Lighting& initial = {}) : lighting(initial) {}

    // The active scene's; if that has none, the newest live one; if there is none, the default.
    static const Lighting& Current();

    Lighting lighting;

private:
    Census<Environment> census_{this};
};

}  // namespace engine
