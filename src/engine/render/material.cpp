/*
 * Builds materials and keeps their property values as one list of named four-component vectors.
 * The factories all end in WithShader. The colour and float accessors go through SetVector and
 * GetVector, so they are different views of the same stored value. Setters return the material,
 * which lets calls be chained.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

MaterialPtr Material::Lit(Color color) {
    MaterialPtr material = WithShader("lit");
    material->SetColor(kBaseColor, color).SetFloat("_Rim", 1.0f);
    return material;
}

MaterialPtr Material::Unlit(Color color, Blend blend) {
    MaterialPtr material = WithShader("unlit", blend);
    material->SetColor(kBaseColor, color);
    return material;
}

MaterialPtr Material::WithShader(std::string shader, Blend blend) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->blend = blend;
    return material;
}

// Without this first value the base colour would read as zero, and shaders that multiply by it
// would give black.
Material::Material(std::string shaderName) : shader(std::move(shaderName)) { SetVector(kBaseColor, Vec4(1.0f)); }

Material& Material::SetColor(std::string_view property, Color color) {
    return SetVector(property, {color.r, color.g, color.b, color.a});
}

// Fills all four components: 0.5 is stored as (0.5, 0.5, 0.5, 0.5), and GetFloat reads back x.
Material& Material::SetFloat(std::string_view property, float value) { return SetVector(property, Vec4(value)); }

Material& Material::SetVector(std::string_view property, Vec4 value) {
    const auto found = std::ranges::find(properties_, property, &Property::name);
    // A known name is overwritten in place, so a property has one entry however often it is set.
    if (found == properties_.end()) {
        properties_.push_back({std::string(property), value});
    } else {
        found->value = value;
    }
    return *this;
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

float Material::GetFloat(std::string_view property) const { return GetVector(property).x; }

Vec4 Material::GetVector(std::string_view property) const {
    const auto found = std::ranges::find(properties_, property, &Property::name);
    return found == properties_.end() ? Vec4(0.0f) : found->value;
}

}  // namespace engine
