/*
 * Builds one player of a side from match/player.json, with the block and stamina tuning in files
 * of their own. AddPlayer makes the object and its VolleyCharacter, then calls helpers that add a
 * component, tune it and in most cases hand it back to be stored in the character. The order
 * counts: the athlete comes before the physics, which looks for character models beneath the root,
 * and the HUD comes before the stamina, which takes it from the character.
 */
#include "content/match/player_content.h"

#include "content/characters/athlete.h"
#include "content/match/character_hud_content.h"
#include "content/match/match_layers.h"
#include "engine/core/data_node.h"
#include "engine/effects/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "kit/character/character_model.h"
#include "match/block/block.h"
#include "match/player/auto_movement.h"
#include "match/player/ball_hit_detection.h"
#include "match/player/character_physics.h"
#include "match/player/rotate_to_target.h"
#include "match/stamina/stamina.h"

namespace {

AutoMovement& AddMovement(Object& root, const DataNode& player) {
    const DataNode tuning = player["movement"];
    auto& movement = root.Add<AutoMovement>();
    movement._mainBody = root;
    // The dig settings sit beside "movement" in the file, not inside it. BuildCourtSide later
    // takes them from this component for the side's pass settings.
    movement._digSettings = DigSettings::Read(player["dig"]);
    tuning.Read("walkSpeed", movement._walkSpeed);
    tuning.Read("moveSpeed", movement._moveSpeed);
    tuning.Read("runSpeed", movement._runSpeed);
    tuning.Read("increasePerUpgradeLevel", movement._increasePerUpgradeLevel);
    tuning.Read("increasePerUpgradeLevelMeta", movement._increasePerUpgradeLevelMeta);
    tuning.Read("smoothing", movement._smoothing);
    tuning.Read("slideSpeed", movement._slideSpeed);
    tuning.Read("rotationSpeed", movement._rotationSpeed);
    tuning.Read("nearDestinationDistance", movement._nearDestinationDistance);
    tuning.Read("lockHorizontal", movement._lockHorizontal);
    return movement;
}

CharacterPhysics& AddPhysics(Object& root, const DataNode& tuning) {
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.radius = tuning["body"]["radius"].As<float>();
    capsule.height = tuning["body"]["height"].As<float>();
    // Half the height up puts the capsule's bottom at the root's origin, so the root stands at the
    // feet: a height of 2 gives a centre at 1 and a span from 0 to 2.
    capsule.center = kUp * (0.5f * capsule.height);
    // Reaches the models that are beneath the root at this moment; one added later would go
    // without the collider.
    for (const auto& model : root.GetAllInChildren<CharacterModel>()) model->_mainCollider = capsule;

    auto& body = root.Add<Body>();
    body.lockRotation = true;
    body.SetKinematic(true);
    auto& physics = root.Add<CharacterPhysics>();
    physics.rb = body;
    physics.jumpSettings = JumpSettings::Read(tuning["jump"]);
    return physics;
}

// The box around a capsule is as tall as it is wide at the least, so a flatter zone goes on beneath the ground.
BallHitDetection& AddZone(Object& root, const DataNode& tuning) {
    // The entry's key names the object, so "receive" becomes "receiveZone".
    Object& object = root.AddChild(tuning.Key() + "Zone", tuning["at"].As<Vec3>());
    const float top = tuning["top"].As<float>();
    const Vec2 centre = tuning["centre"].As<Vec2>();
    auto& capsule = object.Add<CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = tuning["reach"].As<float>();
    // The top is kept and the bottom gives way. With top 2.0, bottom 1.5 and reach 0.5, the height
    // is max(0.5, 1.0) = 1.0, so the zone runs from 1.0 to 2.0.
    capsule.height = std::max(top - tuning["bottom"].As<float>(), 2.0f * capsule.radius);
    // "top" and "centre" are measured from the player, while a collider's centre is relative to
    // its own object, hence the subtraction. The second number of "centre" is the depth, z, and
    // not a height.
    capsule.center = Vec3(centre.x, top - 0.5f * capsule.height, centre.y) - object.LocalPosition();

    auto& zone = object.Add<BallHitDetection>();
    zone.capsuleCollider = capsule;
    zone.detectionDuration = tuning["seconds"].As<float>();
    tuning.Read("radius", zone.detectionRadius);
    // Zones start switched off, so a new player detects no ball until something enables one.
    zone.SetEnabled(false);
    return zone;
}

// The block's zone is missing here because AddBlock makes it from the same "zones" entry.
void AddZones(VolleyCharacter& player, const DataNode& zones) {
    player._receiveHitDetection = AddZone(player.Self(), zones["receive"]);
    player._passHitDetection = AddZone(player.Self(), zones["pass"]);
    player._attackHitDetection = AddZone(player.Self(), zones["attack"]);
    player._smashHitDetection = AddZone(player.Self(), zones["smash"]);
    player._lowDigHitDetection = AddZone(player.Self(), zones["lowDig"]);
}

Block& AddBlock(VolleyCharacter& player, const DataNode& zone) {
    auto& block = player.Self().Add<Block>();
    block.character = player;
    block.blockDetection = AddZone(player.Self(), zone);
    block.settings = BlockSettings::Read(DataNode::LoadAsset("match/block.json"));
    // Off from the start, like its zone.
    block.SetEnabled(false);
    return block;
}

void AddStamina(VolleyCharacter& player) {
    const DataNode tuning = DataNode::LoadAsset("match/stamina.json");
    auto& stamina = player.Self().Add<Stamina>();
    stamina.settings = StaminaSettings::Read(tuning["plain"]);
    stamina.metaSettings = StaminaSettings::Read(tuning["meta"]);
    // Takes what the field holds now, so AddCharacterHud must have run before.
    stamina.hud = player._characterHUD;
    stamina.character = player;
}

}  // namespace

VolleyCharacter& AddPlayer(Object& sideRoot, Side side, int slot) {
    const DataNode tuning = DataNode::LoadAsset("match/player.json");
    Object& root = sideRoot.AddChild(slot == 0 ? "FrontPlayer" : "BackPlayer");
    root.layer = MatchLayer::kPlayer;
    // The two sides look in opposite directions along the court.
    root.SetRotation(LookRotation(side == Side::Bottom ? kForward : -kForward));

    auto& player = root.Add<VolleyCharacter>();
    player._characterSkin = AddAthlete(root, {.slot = slot, .isEnemy = side == Side::Top});
    player._autoMovement = AddMovement(root, tuning);
    player._rotateToTarget = root.Add<RotateToTarget>();
    player._physics = AddPhysics(root, tuning);
    player._block = AddBlock(player, tuning["zones"]["block"]);
    player._activeCircle = AddActiveCircle(root);
    player._characterHUD = AddCharacterHud(root);
    player._spikePoint = root.AddChild("SpikePoint", tuning["spikePoint"].As<Vec3>());
    player._staminaBoosterFXs = {root.AddChild("BoosterEffect").Add<ParticleEmitter>("booster")};
    player.optimalTimingPosition = tuning["optimalTimingPosition"].As<Vec3>();
    AddZones(player, tuning["zones"]);
    AddStamina(player);
    return player;
}
