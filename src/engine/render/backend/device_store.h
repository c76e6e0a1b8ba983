#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/backend/gl.h"
#include "engine/render/backend/program.h"
#include "engine/render/resource.h"

namespace engine {

// The device's copies of shaders, textures and meshes, each made when it is first asked for.
class DeviceStore {
public:
    struct MeshBuffers {
        gl::Buffer vertices;
        gl::Buffer indices;
    };

    const Program& ProgramFor(const std::string& shader, ShaderFeatures features);
    // Brings the texture up to date and binds it to the active unit.
    GLuint Bind(Texture& texture);
    // A vertex array must be bound.
    const MeshBuffers& BuffersOf(const Mesh& mesh);

    // Frees the copies of resources that no longer exist.
    void Sweep();
    // How many copies were made since the last call.
    int TakePreparations() { return std::exchange(preparations_, 0); }

private:
    template <class Copy>
    struct Stored {
        std::weak_ptr<const Resource> original;
        Copy copy;
    };

    std::map<std::pair<std::string, ShaderFeatures>, Program> programs_;
    std::unordered_map<std::uint64_t, Stored<gl::Texture>> textures_;
    std::unordered_map<std::uint64_t, Stored<MeshBuffers>> meshes_;
    int preparations_ = 0;
};

}  // namespace engine
