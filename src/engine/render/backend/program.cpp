/*
 * Builds one shader variant from its source files and then feeds it uniforms. Link expands the
 * includes, compiles the same text once per stage with different defines, and logs what went wrong
 * if linking fails. A failed program keeps the id 0 and Use returns false, so callers check Use
 * before calling the setters, which write to whichever program is current.
 */
#include "engine/render/backend/program.h"

#include <array>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/material.h"

namespace engine {
namespace {

constexpr std::string_view kInclude = "#include \"";
constexpr int kDeepestInclude = 8;
using LogText = std::array<char, 2048>;

// Replaces include lines by the files they name, recursively. The directive has to start in the
// first column to be recognised.
std::string Expand(const std::string& file, int depth = 0) {
    std::ifstream in(Assets::Path("shaders/" + file));
    // The depth limit ends include cycles: the first file is at depth 0 and depth 9 is refused. An
    // #error line in place of the text makes the compiler report the failure, so it reaches the
    // log with the file's name.
    if (!in || depth > kDeepestInclude) return "#error cannot read " + file + "\n";
    std::string source;
    for (std::string line; std::getline(in, line);) {
        const bool includes = line.starts_with(kInclude);
        // For `#include "a.glsl"` the prefix is 10 characters and the last quote is at 16, which
        // leaves the 6 characters of the name.
        source += includes ? Expand(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), depth + 1) : line;
        source += '\n';
    }
    return source;
}

std::string Defines(GLenum stage, ShaderFeatures features) {
    std::string defines = stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n";
    if (features.textured) defines += "#define TEXTURED\n";
    if (features.instanced) defines += "#define INSTANCED\n";
    if (features.ground) defines += "#define GROUND\n";
    return defines;
}

// Returns the compiler's complaints; none on success.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Zero-filled, so a successful compile returns an empty string.
    LogText complaints{};
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
    return complaints.data();
}

GLuint Link(const std::string& name, ShaderFeatures features) {
    const std::string body = Expand("include/common.glsl") + Expand(name + ".glsl");
    const GLuint program = glCreateProgram();
    std::string complaints;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // The version directive must come before everything else in the source, hence the defines
        // after it.
        complaints += Attach(program, stage, "#version 300 es\n" + Defines(stage, features) + body);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    LogText linkComplaints{};
    glGetProgramInfoLog(program, linkComplaints.size(), nullptr, linkComplaints.data());
    Log::Error("shaders/{}.glsl: {}{}", name, complaints, linkComplaints.data());
    glDeleteProgram(program);
    return 0;
}

}  // namespace

Program::Program(const std::string& name, ShaderFeatures features) : program_(Link(name, features)) {
    if (!Use()) return;
    // Sampler units are kept by the program, so setting them once is enough. A uniform that this
    // variant doesn't use has location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program_, "u_texture"), gl::kSurfaceUnit);
    glUniform1i(glGetUniformLocation(program_, "u_stillShadows"), gl::kStillShadowUnit);
    const GLuint frameBlock = glGetUniformBlockIndex(program_, "Frame");
    if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(program_, frameBlock, gl::kFrameBlockBinding);
    FindUniforms();
}

Program::~Program() { glDeleteProgram(program_); }

void Program::FindUniforms() {
    world_ = glGetUniformLocation(program_, "u_world");
    covering_ = glGetUniformLocation(program_, "u_covering");
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, i, name.size(), nullptr, &length, &type, name.data());
        // A leading underscore marks a uniform that a material fills by name; the others are set
        // by the engine.
        if (name[0] == '_') properties_.push_back({name.data(), glGetUniformLocation(program_, name.data()), type});
    }
}

bool Program::Use() const {
    if (program_ != 0) glUseProgram(program_);
    return program_ != 0;
}

void Program::SetProperties(const Material& material) const {
    for (const Property& property : properties_) {
        const Vec4 value = material.GetVector(property.name);
        // Materials hand out four components whatever the property, and the call has to match the
        // declared type or GL rejects it.
        switch (property.type) {
            case GL_FLOAT: glUniform1f(property.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(property.location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(property.location, 1, &value.x); break;
            default: glUniform4fv(property.location, 1, &value.x); break;
        }
    }
}

void Program::SetWorld(const Mat4& world) const { glUniformMatrix4fv(world_, 1, GL_FALSE, &world[0].x); }

// WorldPainter keeps one blend function for additive and ordinary translucent draws, so this
// uniform is what tells them apart.
void Program::SetAdditive(bool additive) const { glUniform1f(covering_, additive ? 0.0f : 1.0f); }

}  // namespace engine
