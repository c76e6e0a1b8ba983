/*
 * Assembles the ball from its tuning file: a physics body and collider on the root, the visible
 * sphere and the trail emitters on children, and the trajectory line on an object of its own.
 * BuildBall then links these parts through the fields of Ball. The ball starts kinematic and out
 * of sight, and stays so until other code takes it over.
 */
#include "content/match/ball_content.h"

#include "content/match/match_layers.h"
#include "engine/core/data_node.h"
#include "engine/effects/particle_emitter.h"
#include "engine/effects/polyline.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "match/ball/ball_gravity.h"
#include "match/ball/ball_trail.h"
#include "match/ball/time_manager.h"
#include "match/timing/target_circle.h"
#include "match/trails/trajectory_display.h"

namespace {

constexpr int kSphereSides = 24;
constexpr float kGloss = 0.25f;
constexpr float kOutlineMetres = 0.028f;
constexpr Color kOutlineColor = Color::Hex(0x14284B);
constexpr Vec3 kOutOfSight{0.0f, -1.0f, 0.0f};  // until the first server takes it

Body& AddBody(Object& root, const DataNode& tuning) {
    auto& body = root.Add<Body>();
    // World gravity is off because BallGravity, which is handed this body in BuildBall, has charge
    // of the fall.
    body.usesWorldGravity = false;
    // Continuous detection keeps a fast ball from passing through something as thin as the net,
    // 0.04 thick, between two physics steps.
    body.continuous = true;
    body.angularDamping = tuning["angularDamping"].As<float>();
    body.SetKinematic(true);
    return body;
}

SphereCollider& AddCollider(Object& root, const DataNode& tuning) {
    auto& sphere = root.Add<SphereCollider>();
    sphere.radius = tuning["radius"].As<float>();
    sphere.bounce = tuning["bounce"].As<float>();
    sphere.friction = tuning["friction"].As<float>();
    return sphere;
}

// A larger ball turned inside out, so that only its far side shows: a dark ring against any crowd.
void AddOutline(Object& look, float radius) {
    MeshData shell = MeshBuilder().Sphere({}, radius + kOutlineMetres, kSphereSides).Take();
    // Reversing the whole index list also flips the winding of each triangle: 0 1 2, 3 4 5 becomes
    // 5 4 3, 2 1 0. The near side is then culled as back faces, and the shell doesn't cover the
    // ball.
    std::ranges::reverse(shell.indices);
    look.AddChild("Outline").Add<MeshRenderer>(Mesh::From(std::move(shell)), Material::Unlit(kOutlineColor));
}

MeshRenderer& AddLook(Object& root, const DataNode& tuning) {
    const MaterialPtr material = Material::WithShader("ball");
    material->SetColor(Material::kBaseColor, kWhite).SetFloat("_Gloss", kGloss);
    // Each key is the name of a shader colour. These come after the white base colour, so an entry
    // of the same name replaces it.
    for (const DataNode& color : tuning["colors"].Members()) material->SetColor(color.Key(), color.As<Color>());
    // The drawn radius is tuned apart from the collider's, so changing one doesn't change how the
    // ball looks or bounces in the other.
    const MeshPtr mesh = MeshBuilder().Sphere({}, tuning["shownRadius"].As<float>(), kSphereSides).Build();
    Object& look = root.AddChild("Look");
    AddOutline(look, tuning["shownRadius"].As<float>());
    return look.Add<MeshRenderer>(mesh, material, Shadow::Beneath);
}

BallTrail& AddTrails(Object& root) {
    auto& trail = root.Add<BallTrail>();
    trail.FX_regularTrail = root.AddChild("RegularTrail").Add<ParticleEmitter>("trail_regular");
    trail.FX_attackrail = root.AddChild("AttackTrail").Add<ParticleEmitter>("trail_attack");
    trail.FX_smashTrail = root.AddChild("SmashTrail").Add<ParticleEmitter>("trail_smash");
    return trail;
}

TrajectoryDisplay& BuildTrajectory(const DataNode& tuning) {
    // A root object and not a child of the ball, so the drawn path doesn't travel or spin with it.
    Object& root = Object::Create("Trajectory");
    auto& line = root.Add<Polyline>();
    line.brush.sprite = Sprite::Named("effects/dot");
    line.width = Curve::Constant(tuning["width"].As<float>());
    line.dotSpacing = tuning["dotSpacing"].As<float>();
    line.colors = Gradient::Read(tuning["colors"]);
    auto& display = root.Add<TrajectoryDisplay>();
    display.lineRenderer = line;
    display.fadeTime = tuning["fadeTime"].As<float>();
    return display;
}

}  // namespace

Ball& BuildBall(TargetCircle& landingMarker) {
    const DataNode tuning = DataNode::LoadAsset("match/ball.json");
    Object::Create("TimeManager").Add<TimeManager>().hitStopEnabled = tuning["hitStopEnabled"].As<bool>();
    Object& root = Object::Create("Ball");
    root.layer = MatchLayer::kBall;
    // One metre down is inside the ground box, whose top is at height 0. The body has to be
    // kinematic there, or the physics would push it out.
    root.SetPosition(kOutOfSight);
    auto& ball = root.Add<Ball>();
    ball.rb = AddBody(root, tuning);
    ball.sphereCollider = AddCollider(root, tuning);
    ball.gravity = root.Add<BallGravity>();
    // Copies the handle from the ball, so it must follow the line that sets ball.rb.
    ball.gravity->rb = ball.rb;
    ball.torqueStrength = tuning["torqueStrength"].As<float>();
    ball.renderer = AddLook(root, tuning);
    ball.trail = AddTrails(root);
    ball.trajectoryDisplay = BuildTrajectory(tuning["trajectory"]);
    ball.targetCircle = landingMarker;
    return ball;
}
