#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Something that the graphics device keeps a copy of for as long as it lives. It holds nothing of the
// device itself, so it can be made and destroyed with or without one.
class Resource : public std::enable_shared_from_this<Resource> {
public:
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // Never reused within a process.
    std::uint64_t Id() const { return id_; }

protected:
    Resource() = default;
    ~Resource() = default;

private:
    static inline std::uint64_t lastId_ = 0;
    std::uint64_t id_ = ++lastId_;
};

class Material;
class Mesh;
class Texture;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<const Mesh>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
