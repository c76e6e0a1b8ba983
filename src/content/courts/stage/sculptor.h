#pragma once

#include "content/courts/stage/palette.h"
#include "engine/render/mesh_builder.h"

// Where a prop stands. Unturned, it faces the player's end of the court.
struct Spot {
    float x = 0.0f;
    float z = 0.0f;
    float turn = 0.0f;
    float size = 1.0f;
    float y = 0.0f;

    Vec3 Position() const { return {x, y, z}; }
    Spot Mirrored() const { return {-x, z, -turn, size, y}; }
};

// A mesh builder that can mark shapes for the courts' shaders, with dice that fall the same in every run.
class Sculptor : public MeshBuilder {
public:
    // As the builder's, but the chain can go on with the shapes below.
    template <class... Args>
    Sculptor& Paint(Args&&... arguments) {
        MeshBuilder::Paint(std::forward<Args>(arguments)...);
        return *this;
    }

    using Shapes = std::function<void()>;

    Placement At(const Spot& spot) { return Place(spot.Position(), {0, spot.turn, 0}, Vec3(spot.size)); }

    // The shapes shine by their own light.
    void Glowing(const Shapes& shapes, float share = 1.0f);
    // Two-sided sheets, held along their lower edge, whose far edge moves this much in the wind.
    void Fluttering(float metres, const Shapes& sheets);
    // Faceted, each facet in the one colour that the brush gives for its middle, measured from `origin`.
    void Mosaic(const Shapes& shapes, Vec3 origin, const Brush& brush);
    // Changes each vertex that `shapes` adds.
    void Marking(const Shapes& shapes, const std::function<void(Vertex&)>& mark);

    // A lathe of alternating gores, as on a parasol.
    void Striped(Vec3 base, const std::vector<Vec2>& profile, int gores, Color even, Color odd);
    // A lathe whose radius varies at random by up to `roughness` of itself.
    void Rugged(const std::vector<Vec2>& profile, int sides, float roughness);
    // Upright and facing -z, from one colour in the middle to another at the rim.
    void Medallion(Vec3 centre, Vec2 radii, Color middle, Color rim, int sides = 14);
    // Facing -z; `inner` is the radius of its notches as a share of that of its points.
    void Star(Vec3 centre, float radius, float inner = 0.45f, int points = 5);
    // Upright and facing -z.
    void Pane(Vec3 centre, Vec2 size);

    Random dice{1};
};

// A point of a circle lying flat.
Vec3 Around(float degrees, float radius, float y = 0.0f);
// A point of a rope that hangs `sag` lower in its middle.
Vec3 Hanging(Vec3 from, Vec3 to, float sag, float along);
