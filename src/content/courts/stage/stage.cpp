#include "content/courts/stage/stage.h"

#include "engine/render/environment.h"

namespace {

constexpr float kSceneryRim = 0.25f;
// What is seen through is painted from the sky forward, and all of it before the match's own effects.
constexpr int kSkyOrder = -30;
constexpr int kCloudOrder = -29;
constexpr int kHaloOrder = -10;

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

MeshPtr Sculpted(Stage::Recipe recipe) {
    return Mesh::Lazy([recipe = std::move(recipe)] {
        Sculptor sculptor;
        recipe(sculptor);
        return sculptor.Take();
    });
}

void Stage::Light(const Lighting& lighting) { root_.Add<Environment>(lighting); }

MeshRenderer& Stage::Props(Recipe recipe) {
    MeshRenderer& layer = Layer("Props", SceneryMaterial(), std::move(recipe));
    layer.shadow = Shadow::Still;
    return layer;
}

MeshRenderer& Stage::Backdrop(Recipe recipe) { return Layer("Backdrop", SceneryMaterial(), std::move(recipe)); }

MeshRenderer& Stage::Bobbing(float metres, Recipe recipe) {
    MeshRenderer& layer = Backdrop(std::move(recipe));
    layer.material->SetFloat("_Bob", metres);
    return layer;
}

MeshRenderer& Stage::Spinning(Vec3 hub, float degreesPerSecond, Recipe recipe) {
    MeshRenderer& layer = Backdrop(std::move(recipe));
    layer.Self().SetLocalPosition(hub);
    layer.material->SetFloat("_Spin", glm::radians(degreesPerSecond));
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
    material->SetFloat("_Wander", 0.5f).SetFloat("_Pace", 0.06f);
    return Ordered(Layer("Clouds", material, std::move(recipe)), kCloudOrder);
}

MeshRenderer& Stage::Halos(Recipe recipe) {
    const MaterialPtr material = Material::Unlit(kWhite, Blend::Additive);
    material->doubleSided = true;
    return Ordered(Layer("Halos", material, std::move(recipe)), kHaloOrder);
}

MeshRenderer& Stage::Layer(std::string name, MaterialPtr material, Recipe recipe) {
    return root_.AddChild(std::move(name)).Add<MeshRenderer>(Sculpted(std::move(recipe)), std::move(material));
}
