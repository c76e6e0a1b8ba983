#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/resource.h"

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

// A shader, assets/shaders/<name>.glsl, and the values of its properties: the uniforms whose names
// start with an underscore. A property that was never set reads as zero.
class Material {
public:
    static constexpr std::string_view kBaseColor = "_BaseColor";

    // Both multiply "_BaseColor" by the vertex colour and the texture. Lit also reads "_Emission"
    // (a colour that is added), "_Gloss" (0 to 1, the sun's highlight) and "_Rim" (the rim light; starts at 1).
    static MaterialPtr Lit(Color color = kWhite);
    static MaterialPtr Unlit(Color color = kWhite, Blend blend = Blend::Opaque);
    static MaterialPtr WithShader(std::string shader, Blend blend = Blend::Opaque);

    explicit Material(std::string shaderName);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    Material& SetColor(std::string_view property, Color color);
    Material& SetFloat(std::string_view property, float value);
    Material& SetVector(std::string_view property, Vec4 value);
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;

    std::string shader;
    TexturePtr texture;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    // For the ground and what lies flat on it: takes the shadows of still scenery.
    bool isGround = false;

private:
    struct Property {
        std::string name;
        Vec4 value;
    };

    std::vector<Property> properties_;
};

}  // namespace engine
