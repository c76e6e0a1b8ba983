#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Draws a dark copy of a graphic behind it. A shape has a cheaper and softer shadow of its own.
class DropShadow final : public GraphicEffect {
public:
    DropShadow(Color color, Vec2 offset) : color_(color), offset_(offset) {}

    Color GetColor() const { return color_; }
    void SetColor(Color color);

    void Alter(std::vector<UiMesh>& meshes) const override;

private:
    Color color_;
    Vec2 offset_;
};

}  // namespace engine
