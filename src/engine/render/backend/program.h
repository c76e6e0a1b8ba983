#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/backend/gl.h"

namespace engine {

class Material;

// What a shader is specialised for; each becomes a #define. Branching instead would cost every pixel.
struct ShaderFeatures {
    bool textured = false;
    bool instanced = false;
    bool ground = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

// One compiled variant of assets/shaders/<name>.glsl. One that fails to compile is logged and draws nothing.
class Program {
public:
    Program(const std::string& name, ShaderFeatures features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] bool Use() const;
    void SetProperties(const Material& material) const;
    void SetWorld(const Mat4& world) const;
    void SetAdditive(bool additive) const;

private:
    struct Property {
        std::string name;
        GLint location = -1;
        GLenum type = GL_FLOAT;
    };

    void FindUniforms();

    GLuint program_ = 0;
    GLint world_ = -1;
    GLint covering_ = -1;
    std::vector<Property> properties_;
};

}  // namespace engine
