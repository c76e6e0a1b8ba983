#pragma once

#include <string>

#include "engine/render/material.h"
#include "kit/prelude.h"

// Tells a material where an object is.
class PositionToMatVector : public Component {
public:
    Handle<Object> _transform;
    MaterialPtr _material;
    // The name of the material's vector property.
    std::string _matFloat;
    Vec3 _position;

protected:
    void OnFrame() override {
        if (!_transform || !_material) return;
        _position = _transform->Position();
        _material->SetVector(_matFloat, Vec4(_position, 0.0f));
    }
};
