#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh.h"
#include "kit/prelude.h"

// How much each bone moves a point, by the bone's index in its model.
class BoneMix {
public:
    BoneMix() = default;
    explicit BoneMix(int bone) : shares_{{bone, 1.0f}} {}

    static BoneMix Between(const BoneMix& from, const BoneMix& to, float t);
    // The four heaviest.
    SkinWeights Weights() const;

private:
    void Add(const BoneMix& other, float share);

    std::vector<std::pair<int, float>> shares_;
};

// A skin of rings stacked on each other. Each ring starts at the back and goes round through the front; seen
// from the next ring, clockwise.
struct Surface {
    struct Ring {
        std::vector<Vec3> points;
        BoneMix bones;
    };

    // The angle from the front, in degrees, of a ring's point.
    static float AngleOf(size_t point, size_t sides);

    std::vector<Ring> rings;
};

// How a surface is coloured.
struct Finish {
    // A picture wrapped around it, upright and centred on its front.
    struct Decal {
        float degrees = 360.0f;
        // In model space, of the picture's top and bottom.
        Vec2 heights;
    };

    Color color;
    // Multiplies the colour, at the first ring and at the last.
    Vec2 shade{1.0f};
    std::optional<Decal> decal;
};

// Adds the surface with smooth normals. A vertex's alpha says whether the decal shows on it.
void AddSurface(MeshData& mesh, const Surface& surface, const Finish& finish, const Mat4& placement);
