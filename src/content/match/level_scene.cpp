/*
 * Builds the physical court of a level and registers one scene for each court. The geometry and
 * collision rules are the same for all of them; only the dressing, and whether the sand effects
 * are on, depends on the index. Sizes and bounces come from the tuning file.
 */
#include "content/match/level_scene.h"

#include "app/loading/loader.h"
#include "content/courts/courts.h"
#include "content/match/match_layers.h"
#include "engine/core/data_node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball.h"
#include "match/court/court.h"
#include "match/player/character_physics.h"
#include "match/referee/level_manager.h"

namespace {

constexpr Vec3 kGroundSize{120.0f, 4.0f, 120.0f};
constexpr float kNetThickness = 0.04f;
constexpr Vec3 kFenceSize{30.0f, 12.0f, 0.2f};

BoxCollider& AddBox(Object& parent, std::string name, int layer, Vec3 size, float centreHeight) {
    Object& object = parent.AddChild(std::move(name), kUp * centreHeight);
    object.layer = layer;
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    return box;
}

void AddGround(Object& court, const DataNode& tuning) {
    // The box is 4 thick and centred at -2, so its top is exactly at height 0.
    BoxCollider& ground = AddBox(court, "Ground", 0, kGroundSize, -0.5f * kGroundSize.y);
    ground.Self().tag = CharacterPhysics::kGroundTag;
    ground.bounce = tuning["groundBounce"].As<float>();
    ground.friction = tuning["groundFriction"].As<float>();
}

// It reaches down to the ground: a ball that passed beneath it would land in the other half and win the point.
Collider& AddNet(Object& court, const DataNode& tuning) {
    const Vec3 size(tuning["netWidth"].As<float>(), tuning["netHeight"].As<float>(), kNetThickness);
    // Centred at half its height, so it stands on the ground and ends at the net's height.
    BoxCollider& net = AddBox(court, "Net", MatchLayer::kNet, size, 0.5f * size.y);
    net.Self().tag = Ball::kNetTag;
    net.bounce = tuning["netBounce"].As<float>();
    return net;
}

void KeepLayersApart() {
    using namespace MatchLayer;
    // The list includes kPlayer itself, so players pass through each other as well as through the
    // ball and net.
    for (const int other : {kBall, kPlayer, kNet}) Physics::SetLayersCollide(kPlayer, other, false);
    Physics::SetLayersCollide(kBall, kFence, false);
}

void BuildLevelScene(int index) {
    BuildCourtGeometry();
    Object::Create("LevelManager").Add<LevelManager>()._sandFX_Active = DressCourt(index).isSand;
}

}  // namespace

void BuildCourtGeometry() {
    const DataNode tuning = DataNode::LoadAsset("match/court.json");
    Object& root = Object::Create("Court");
    auto& court = root.Add<Court>();
    court._size = tuning["size"].As<Vec2>();
    // The same tuned value sizes the net's collider, so the two agree.
    court._netHeight = tuning["netHeight"].As<float>();
    court._netCollider = AddNet(root, tuning);
    AddGround(root, tuning);
    // Stands in the plane of the net, which players pass through. This is what keeps them on their
    // own half, and at 12 metres high they can't jump it. The ball ignores it, and without
    // friction players slide along it.
    AddBox(root, "Fence", MatchLayer::kFence, kFenceSize, 0.5f * kFenceSize.y).friction = 0.0f;
    KeepLayersApart();
}

void DefineLevelScenes() {
    for (int index = 1; index <= kCourtCount; ++index) {
        // Captures the index by value, since the builder runs after the loop has ended. Indices
        // start at 1.
        Scenes::Define(Loader::LevelScene(index), [index] { BuildLevelScene(index); });
    }
}
