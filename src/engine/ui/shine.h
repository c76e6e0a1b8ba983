#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A slanted streak of light that crosses a graphic now and then, in real time.
class Shine final : public GraphicEffect {
public:
    float sweepSeconds = 0.7f;
    float pauseSeconds = 2.2f;
    // In canvas units.
    float width = 130.0f;
    float strength = 0.6f;

    void PaintOver(const std::vector<UiMesh>& meshes, UiPainter& painter) const override;

private:
    void OnEnable() override;

    double enabledAt_ = 0.0;
};

}  // namespace engine
