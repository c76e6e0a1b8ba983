#include "content/courts/stage/stage.h"

#include "engine/render/environment.h"

namespace {

constexpr float kSceneryRim = 0.25f;
// What is seen through is painted from the sky forward, and all of it before the match's own effects.
constexpr int kSkyOrder = -30;
constexpr int kCloudOrder = -29;
constexpr int kHaloOrder = -10;
// How far the scenery's shader may move a vertex in the wind: what flutters moves at most 0.2 m.
constexpr float kSway = 0.25f;
// Clouds wander by `_Wander` metres for each metre of their height, and none is higher than this.
constexpr float kWander = 0.5f;
constexpr float kHighestCloud = 300.0f;

MaterialPtr SceneryMaterial() {
    MaterialPtr material = Material::WithShader("courts/scenery");
    material->SetFloat("_Rim", kSceneryRim);
    return material;
}

MeshRenderer& Ordered(MeshRenderer& layer, int order) {
    layer.sortOrder = order;
    return layer;
}

}  // namespace

MeshPtr Sculpted(Stage::Recipe recipe, Stage::Order order) {
    return Mesh::Lazy([recipe = std::move(recipe), order] {
        Sculptor sculptor;
        recipe(sculptor);
        MeshData data = sculptor.Take();
        if (order == Stage::Order::ByPlace) data.GatherRuns();
        return data;
    });
}

void Stage::Light(const Lighting& lighting) { root_.Add<Environment>(lighting); }

MeshRenderer& Stage::Props(Recipe recipe) {
    MeshRenderer& layer = Layer("Props", SceneryMaterial(), std::move(recipe), Order::ByPlace);
    layer.shadow = Shadow::Still;
    return layer;
}

MeshRenderer& Stage::Backdrop(Recipe recipe) {
    return Layer("Backdrop", SceneryMaterial(), std::move(recipe), Order::ByPlace);
}

MeshRenderer& Stage::Bobbing(float metres, Recipe recipe) {
    MeshRenderer& layer = Backdrop(std::move(recipe));
    layer.material->SetFloat("_Bob", metres);
    layer.cullsRunsWithin = kSway + metres;
    return layer;
}

// A turning layer is culled whole: its runs do not stay where its mesh has them.
MeshRenderer& Stage::Spinning(Vec3 hub, float degreesPerSecond, Recipe recipe) {
    MeshRenderer& layer = Backdrop(std::move(recipe));
    layer.Self().SetLocalPosition(hub);
    layer.material->SetFloat("_Spin", glm::radians(degreesPerSecond));
    layer.cullsRunsWithin.reset();
    return layer;
}

MeshRenderer& Stage::Markings(Recipe recipe) {
    MeshRenderer& layer = Layer("Markings", SceneryMaterial(), std::move(recipe));
    layer.material->isGround = true;
    return layer;
}

MeshRenderer& Stage::Sky(Recipe recipe) {
    return Ordered(Layer("Sky", Material::Unlit(kWhite, Blend::Alpha), std::move(recipe)), kSkyOrder);
}

MeshRenderer& Stage::Clouds(Recipe recipe) {
    const MaterialPtr material = Material::WithShader("courts/drifting", Blend::Alpha);
    material->SetFloat("_Wander", kWander).SetFloat("_Pace", 0.06f);
    MeshRenderer& layer = Ordered(Layer("Clouds", material, std::move(recipe)), kCloudOrder);
    layer.cullsRunsWithin = kWander * kHighestCloud;
    return layer;
}

MeshRenderer& Stage::Halos(Recipe recipe) {
    const MaterialPtr material = Material::Unlit(kWhite, Blend::Additive);
    material->doubleSided = true;
    return Ordered(Layer("Halos", material, std::move(recipe)), kHaloOrder);
}

// Layers spread far and wide, so each is drawn only where its runs of triangles are in view.
MeshRenderer& Stage::Layer(std::string name, MaterialPtr material, Recipe recipe, Order order) {
    MeshRenderer& layer =
        root_.AddChild(std::move(name)).Add<MeshRenderer>(Sculpted(std::move(recipe), order), std::move(material));
    layer.cullsRunsWithin = kSway;
    return layer;
}
