#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/curve.h"
#include "engine/ui/ui_element.h"

namespace engine {

// Pops copies of a word up over points of the world, as children of its own object, which covers a screen canvas.
// Each follows its point through the main camera, stays within the rectangle, and rises and fades in real time.
class FloatingWords final : public UiElement {
public:
    // Its rectangle should be as large as the word.
    Template<> word;
    float seconds = 0.9f;
    // Each over the life, from 0 to 1. The rise is in canvas units.
    Curve rise = Curve::Smooth({{0.0f, 60.0f}, {0.25f, 130.0f}, {1.0f, 180.0f}});
    Curve scale = Curve::Smooth({{0.0f, 0.3f}, {0.13f, 1.25f}, {0.28f, 1.0f}});
    Curve alpha = Curve::Linear({{0.75f, 1.0f}, {1.0f, 0.0f}});

    // Builds a copy ahead of the first Show.
    void WarmUp() { IdleCopy(); }
    void Show(const Vec3& worldPoint);

private:
    struct Copy {
        Handle<Object> object;
        Vec3 point{0.0f};
        float age = 0.0f;
    };

    void OnLateFrame() override;
    void OnDisable() override;

    Copy& IdleCopy();
    void Place(const Copy& copy) const;

    std::vector<Copy> copies_;
};

}  // namespace engine
