#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

// Paints one mesh a vivid colour of any hue.
class AssignRandomColorAtStart : public Component {
public:
    Handle<SkinnedMeshRenderer> mr;

protected:
    void OnFirstFrame() override {
        constexpr float kSaturation = 0.9f;
        constexpr float kValue = 0.95f;
        mr->OwnMaterial().SetColor(Material::kBaseColor, Color::FromHsv(Random::Decor().Value(), kSaturation, kValue));
    }
};

}  // namespace VARNOKGameKit
