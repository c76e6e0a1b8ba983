#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Multiplies a graphic by a colour that runs across its rectangle.
class GradientTint final : public GraphicEffect {
public:
    // `direction` leads from the first colour to the second.
    GradientTint(Color first, Color second, Vec2 direction = {0.0f, -1.0f})
        : first_(first), second_(second), direction_(direction) {}

    Color First() const { return first_; }
    Color Second() const { return second_; }
    void SetColors(Color first, Color second);

    void Alter(std::vector<UiMesh>& meshes) const override;

private:
    Color first_;
    Color second_;
    Vec2 direction_;
};

}  // namespace engine
