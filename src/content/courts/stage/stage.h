#pragma once

#include <string>

#include "content/courts/stage/sculptor.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

// A place under construction. Each layer is one object and one draw call, and its recipe runs only if it is
// ever drawn: recipes must hold copies of whatever they use.
class Stage {
public:
    using Recipe = std::function<void(Sculptor&)>;
    // How a layer's triangles are drawn: in the order built, where a later one must cover an earlier one at the
    // same depth, or gathered by place, so that more of those out of view are left out.
    enum class Order { AsBuilt, ByPlace };

    explicit Stage(Object& root) : root_(root) {}

    Object& Root() const { return root_; }
    void Light(const Lighting& lighting);

    // Near the court; they shade the ground.
    MeshRenderer& Props(Recipe recipe);
    // Too far away to need shadows.
    MeshRenderer& Backdrop(Recipe recipe);
    // Afloat, or hanging in the air.
    MeshRenderer& Bobbing(float metres, Recipe recipe);
    // Turns about the z axis through `hub`, around which the recipe builds it.
    MeshRenderer& Spinning(Vec3 hub, float degreesPerSecond, Recipe recipe);
    // Lying flat on the ground, and shaded with it.
    MeshRenderer& Markings(Recipe recipe);
    // Unlit and beyond the haze, painted in the order built.
    MeshRenderer& Sky(Recipe recipe);
    MeshRenderer& Clouds(Recipe recipe);
    // Light that is added to whatever lies behind.
    MeshRenderer& Halos(Recipe recipe);

    MeshRenderer& Layer(std::string name, MaterialPtr material, Recipe recipe, Order order = Order::AsBuilt);

private:
    Object& root_;
};

MeshPtr Sculpted(Stage::Recipe recipe, Stage::Order order = Stage::Order::AsBuilt);
