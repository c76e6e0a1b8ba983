#pragma once

#include <array>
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
    struct Triangles {
        gl::Buffer indices;
        std::size_t indexCount = 0;
    };

    // Coarser levels draw as one the vertices that share a cube of their size and look alike; the outline, for
    // shadows, whatever they look like.
    enum class Detail { Full, Fine, Middle, Coarse, Outline };
    // In metres; none for the full detail.
    static constexpr float CubeSize(Detail detail) {
        constexpr std::array<float, 5> kSizes{0.0f, 0.02f, 0.03f, 0.045f, 0.06f};
        return kSizes[static_cast<std::size_t>(detail)];
    }

    const Program& ProgramFor(const std::string& shader, ShaderFeatures features);
    // Brings the texture up to date and binds it to the active unit.
    GLuint Bind(Texture& texture);
    GLuint VerticesOf(const Mesh& mesh);
    // A vertex array must be bound. The coarser levels are made together, the first time that one is asked for, and
    // with the full one if the mesh `mayCoarsen`, so that none is made later, in play.
    const Triangles& TrianglesOf(const Mesh& mesh, Detail detail, bool mayCoarsen);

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
    std::unordered_map<std::uint64_t, Stored<gl::Buffer>> vertices_;
    std::map<std::pair<std::uint64_t, Detail>, Stored<Triangles>> triangles_;
    int preparations_ = 0;
};

}  // namespace engine
