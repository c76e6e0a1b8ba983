#pragma once

#include <map>

#include "engine/render/resource.h"
#include "kit/enums/color_type.h"
#include "kit/prelude.h"

namespace Volley {

struct CharacterColor {
    // For the colour picker.
    Color color;
    MaterialPtr material;
    MaterialPtr pantMaterial;

    const MaterialPtr& For(bool pant) const { return pant ? pantMaterial : material; }
};

struct CharacterColors {
    std::map<ColorType, CharacterColor> list;
};

// Marks a button of the colour picker with its colour.
class ColorButton : public Component {
public:
    ColorType colorType = ColorType::White;
};

}  // namespace Volley
