#pragma once

#include "engine/scene/object.h"

namespace engine {

// One opacity for a UI element and everything beneath it.
class FadeGroup final : public Component {
public:
    // The object's group, which is added if it has none.
    static FadeGroup& Of(Object& object) {
        const auto existing = object.Get<FadeGroup>();
        return existing ? *existing : object.Add<FadeGroup>();
    }

    float alpha = 1.0f;
    // When false the pointer passes through all of it. Opacity has no say in that.
    bool catchesPointer = true;
};

}  // namespace engine
