/*
 * Builds the camera rig of a match: one real camera, a set of virtual shots read from tuning, and
 * the group of subjects that the framing shots watch. The main and victory shots follow that
 * group, while the start, service and pause shots stand at fixed places. The swipe trail hangs
 * from the real camera. CameraManager receives handles to all of these and is what other code
 * talks to.
 */
#include "content/match/camera_content.h"

#include "engine/camera/camera_rig.h"
#include "engine/core/data_node.h"
#include "engine/effects/polyline.h"
#include "engine/effects/world_sprite.h"
#include "engine/render/screen.h"
#include "match/trails/straight_swipe_trail.h"

namespace {

constexpr int kCameraPriority = 1;

// The node's key becomes the object's name, and a missing position or angle counts as zero. The
// place is local to the rig, while the rotation is set in world space.
VirtualCamera& AddShot(Object& rig, const DataNode& tuning) {
    Object& object = rig.AddChild(tuning.Key(), tuning.Get("position", Vec3()));
    object.SetRotation(Euler(tuning.Get("angles", Vec3())));
    auto& shot = object.Add<VirtualCamera>();
    shot.priority = tuning["priority"].As<int>();
    shot.fieldOfView = tuning["fieldOfView"].As<float>();
    tuning.Read("blendSeconds", shot.blendSeconds);
    return shot;
}

VirtualCamera& AddFramingShot(Object& rig, const DataNode& tuning, TargetGroup& group) {
    VirtualCamera& shot = AddShot(rig, tuning);
    // One target for both, so the shot moves with the group and also turns towards it.
    shot.follow = shot.lookAt = group.Self();
    tuning.Read("followOffset", shot.followOffset);
    tuning.Read("followDamping", shot.followDamping);
    tuning.Read("aimOffset", shot.aimOffset);
    tuning.Read("aimDamping", shot.aimDamping);
    tuning.Read("minimumDistance", shot.minimumDistance);
    tuning.Read("maximumDistance", shot.maximumDistance);
    tuning.Read("framingFill", shot.framingFill);
    tuning.Read("framingDamping", shot.framingDamping);
    return shot;
}

// The order matters: the two players come first, and the marker and ball must sit at the positions
// that CameraManager's slot constants name, both in `subjects` and in the members made here. The
// marker and ball start with weight 0, so at first only the players count in the framing.
TargetGroup& AddTargetGroup(Object& rig, const DataNode& radii, const std::array<Handle<Object>, 4>& subjects) {
    const float player = radii["player"].As<float>();
    auto& group = rig.AddChild("TargetGroup").Add<TargetGroup>();
    group.members = {{subjects[0], 1.0f, player},
                     {subjects[1], 1.0f, player},
                     {subjects[CameraManager::kTargetCircleSlot], 0.0f, radii["marker"].As<float>()},
                     {subjects[CameraManager::kBallSlot], 0.0f, radii["ball"].As<float>()}};
    return group;
}

DebugCamPreset ReadPreset(const DataNode& tuning) {
    DebugCamPreset preset;
    tuning.Read("FollowOffset", preset.FollowOffset);
    tuning.Read("AimOffset", preset.AimOffset);
    tuning.Read("PlayerServicePosition", preset.PlayerServicePosition);
    tuning.Read("PlayerServiceRotation", preset.PlayerServiceRotation);
    tuning.Read("OpponentServicePosition", preset.OpponentServicePosition);
    tuning.Read("OpponentServiceRotation", preset.OpponentServiceRotation);
    tuning.Read("MinimumDistance", preset.MinimumDistance);
    tuning.Read("MaximumDistance", preset.MaximumDistance);
    return preset;
}

// A child of the camera, so that it keeps its place on the screen.
StraightSwipeTrail& AddSwipeTrail(Object& camera) {
    const DataNode tuning = DataNode::LoadAsset("match/swipe_trail.json");
    // Without the depth test the trail is drawn over the court and players, however near they are
    // to the camera.
    const Brush brush{.sprite = Sprite::Named("effects/dot"), .depthTest = false};
    const auto screenWidth = static_cast<float>(Screen::Width());
    Object& root = camera.AddChild("SwipeTrail");
    // Hidden until a swipe is shown. The dot is switched off separately below, so activating the
    // root alone doesn't reveal it.
    root.SetActive(false);

    auto& line = root.Add<Polyline>();
    // Points are relative to this object, so the line moves with the camera.
    line.worldSpace = false;
    line.brush = brush;
    line.width = Curve::Read(tuning["width"]);
    line.dotSpacing = tuning["dotSpacing"].As<float>();

    auto& dot = root.AddChild("Dot").Add<WorldSprite>();
    dot.brush = brush;
    dot.size = Vec2(tuning["dotSize"].As<float>());
    dot.Self().SetActive(false);

    auto& trail = root.Add<StraightSwipeTrail>();
    trail.lineRenderer = line;
    trail.dot = dot;
    trail.powerGradient = Gradient::Read(tuning["powerGradient"]);
    // The tuning holds fractions of the screen's width, which become pixels here: 0.25 on a screen
    // 1080 wide gives 270. The width is read once, when the trail is built.
    trail.maxPowerDelta = tuning["maxPowerDelta"].As<float>() * screenWidth;
    trail.distancePerPoint = tuning["distancePerPoint"].As<float>() * screenWidth;
    tuning.Read("displayTime", trail.displayTime);
    tuning.Read("fadeOutTime", trail.fadeOutTime);
    return trail;
}

}  // namespace

CameraManager& BuildMatchCamera(const std::array<Handle<Object>, 4>& subjects) {
    const DataNode tuning = DataNode::LoadAsset("match/camera.json");
    Object& rig = Object::Create("CameraManager");
    auto& manager = rig.Add<CameraManager>();

    Object& camera = rig.AddChild("Camera");
    manager.mainCamera = camera.Add<Camera>();
    manager.mainCamera->priority = kCameraPriority;
    camera.Add<CameraRig>();
    manager._swipeTrail = AddSwipeTrail(camera);

    // Must come before the framing shots, which dereference the group.
    manager.targetGroup = AddTargetGroup(rig, tuning["radii"], subjects);
    manager.vCamMain = AddFramingShot(rig, tuning["main"], *manager.targetGroup);
    manager.vCamVictoryPlayer = AddFramingShot(rig, tuning["victory"], *manager.targetGroup);
    manager.vCamStart = AddShot(rig, tuning["start"]);
    manager.vCamServicePlayer = AddShot(rig, tuning["playerService"]);
    manager.vCamServiceOpponent = AddShot(rig, tuning["opponentService"]);
    manager.vCamPause = AddShot(rig, tuning["pause"]);
    manager._debugCamPreset_CPI = ReadPreset(tuning["cpi"]);
    // One tuned time serves the ball, player and marker weights, so they blend at the same pace.
    manager._ballWeightUpdateDuration = manager._playerWeightUpdateDuration =
        manager._targetCircleWeightUpdateDuration = tuning["weightSeconds"].As<float>();
    return manager;
}
