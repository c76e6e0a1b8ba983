/*
 * Makes the device's copy of a shader, texture or mesh at the first request and hands out the same
 * one afterwards. Textures and meshes are found by their id and held only by a weak pointer, so a
 * copy does not keep its original alive; Sweep frees it once the original is gone. Programs have
 * no original and stay as long as the store. Textures also receive their waiting updates at each
 * Bind, while a mesh's buffers are filled just once.
 */
#include "engine/render/backend/device_store.h"

#include <algorithm>
#include <bit>

#include "engine/render/coarse_triangles.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

bool IsCoverage(const Texture& texture) { return texture.Options().format == TextureFormat::Coverage; }

void Write(const Texture& texture, const Texture::Patch& patch) {
    // By default OpenGL expects rows to start at multiples of 4 bytes, so a coverage row 5 pixels
    // wide would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.left, patch.top, patch.width, patch.height,
                    IsCoverage(texture) ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, patch.bytes.data());
}

// A blank texture is cleared a band at a time, so that clearing a large one costs no more memory than a small one.
void Clear(const Texture& texture) {
    // New storage has undefined contents, so a blank texture must be written too. At 1024 RGBA
    // pixels a row takes 4096 bytes and a band has 64 rows; a height of 100 is cleared as 64 and
    // then 36. A row larger than a band still goes one at a time.
    constexpr std::size_t kBandBytes = 256 * 1024;
    const std::size_t rowBytes = std::size_t{IsCoverage(texture) ? 1u : 4u} * texture.Width();
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes));
    Texture::Patch band{0, 0, texture.Width(), 0, std::vector<std::uint8_t>(rowBytes * bandRows)};
    for (; band.top < texture.Height(); band.top += bandRows) {
        band.height = std::min(bandRows, texture.Height() - band.top);
        Write(texture, band);
    }
}

void Create(GLuint name, const Texture& texture) {
    const Texture::Patch whole = texture.PaintWhole();
    const auto longerSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    // One level for each halving down to a single pixel: a longer side of 1024 gives 11, and 1000
    // gives 10.
    const int levels = texture.Options().mipmaps ? static_cast<int>(std::bit_width(longerSide)) : 1;
    gl::Allocate(name, IsCoverage(texture) ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), levels,
                 texture.Options().repeat);
    if (whole.bytes.empty()) {
        Clear(texture);
    } else {
        Write(texture, whole);
    }
}

}  // namespace

const Program& DeviceStore::ProgramFor(const std::string& shader, ShaderFeatures features) {
    const auto [entry, isNew] = programs_.try_emplace({shader, features}, shader, features);
    preparations_ += isNew;
    return entry->second;
}

GLuint DeviceStore::Bind(Texture& texture) {
    const auto [entry, isNew] = textures_.try_emplace(texture.Id());
    const GLuint name = entry->second.copy;
    if (isNew) {
        entry->second.original = texture.weak_from_this();
        Create(name, texture);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    const std::vector<Texture::Patch> updates = texture.TakeUpdates();
    for (const Texture::Patch& patch : updates) Write(texture, patch);
    // Patches change only the largest level, so the smaller ones are derived again, once, after
    // the last patch.
    if (isNew || !updates.empty()) {
        if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        ++preparations_;
    }
    return name;
}

// Only the call that fills the buffer leaves it bound, so callers must not count on the binding.
GLuint DeviceStore::VerticesOf(const Mesh& mesh) {
    const auto [entry, isNew] = vertices_.try_emplace(mesh.Id());
    if (isNew) {
        entry->second.original = mesh.weak_from_this();
        gl::Fill<Vertex>(GL_ARRAY_BUFFER, entry->second.copy, mesh.Data().vertices, GL_STATIC_DRAW);
        ++preparations_;
    }
    return entry->second.copy;
}

const DeviceStore::Triangles& DeviceStore::TrianglesOf(const Mesh& mesh, Detail detail, bool mayCoarsen) {
    const auto found = triangles_.find({mesh.Id(), detail});
    if (found != triangles_.end()) return found->second.copy;
    const auto fill = [&](Detail level, const std::vector<std::uint32_t>& indices) {
        Stored<Triangles>& stored = triangles_[{mesh.Id(), level}];
        stored.original = mesh.weak_from_this();
        // The element buffer binding belongs to the bound vertex array, which is left with the
        // level filled last. The caller has to bind the one it was given.
        gl::Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, stored.copy.indices, indices, GL_STATIC_DRAW);
        stored.copy.indexCount = indices.size();
    };
    // Full without `mayCoarsen` fills one level, a coarser detail without it fills the four
    // coarser ones, and with it all five are filled. Each case counts as one preparation.
    if (detail == Detail::Full || mayCoarsen) fill(Detail::Full, mesh.Data().indices);
    if (detail != Detail::Full || mayCoarsen) {
        for (const Detail level : {Detail::Fine, Detail::Middle, Detail::Coarse, Detail::Outline}) {
            fill(level, CoarseTriangles(mesh.Data(), CubeSize(level), /*keepSeams=*/level != Detail::Outline));
        }
    }
    ++preparations_;
    return triangles_.at({mesh.Id(), detail}).copy;
}

void DeviceStore::Sweep() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(textures_, isOrphan);
    std::erase_if(vertices_, isOrphan);
    std::erase_if(triangles_, isOrphan);
}

}  // namespace engine
