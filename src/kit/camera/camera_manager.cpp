/*
 * Picks the live shot by setting virtual cameras' priorities one above or below each other and by
 * switching their objects on or off. Framing is steered separately, through the weights of the
 * target group's members, which are addressed by slot and faded by one tween for each kind of
 * member. The scene's own camera placement is saved on creation, before the first frame applies a
 * preset over it, so that the Normal type can bring it back.
 */
#include "kit/camera/camera_manager.h"

namespace VARNOKGameKit {
namespace {

constexpr int kIdlePausePriority = 5;
constexpr float kAtOnce = 0.0f;
constexpr float kTargetWeight = 3.0f;
constexpr float kFramedRadius = 1.0f;
constexpr float kFarWinnerRadius = 1.2f;

void Place(VirtualCamera& camera, const Vec3& position, const Vec3& rotation) {
    camera.Self().SetPosition(position);
    camera.Self().SetLocalRotation(Euler(rotation));
}

}  // namespace

void CameraManager::OnCreate() {
    Singleton::OnCreate();
    // Service cameras are read as world position and local rotation, the same pair that Place
    // writes back.
    _debugCamPreset_Normal = {
        .FollowOffset = vCamMain->followOffset,
        .AimOffset = vCamMain->aimOffset,
        .PlayerServicePosition = vCamServicePlayer->Self().Position(),
        .PlayerServiceRotation = EulerAngles(vCamServicePlayer->Self().LocalRotation()),
        .OpponentServicePosition = vCamServiceOpponent->Self().Position(),
        .OpponentServiceRotation = EulerAngles(vCamServiceOpponent->Self().LocalRotation()),
        .MinimumDistance = vCamMain->minimumDistance,
        .MaximumDistance = vCamMain->maximumDistance,
    };
}

// The type is static, so it is set back to Normal here, while the custom preset is taken from the
// static copy that the debug menu edits.
void CameraManager::OnFirstFrame() {
    *_debugCamType = DebugCamType::Normal;
    DebugCamPreset_Custom = *StaticDebugCamPreset_Custom;
    SetDebugCamType();
}

void CameraManager::SetDebugCamType() {
    const auto switchTo = [this](const DebugCamPreset& preset, std::string_view name) {
        Apply(preset);
        Log::Info("Switching to {} debug cam type.", name);
    };
    switch (*_debugCamType) {
        case DebugCamType::Normal: return switchTo(_debugCamPreset_Normal, "Normal");
        case DebugCamType::CPI: return switchTo(_debugCamPreset_CPI, "CPI");
        case DebugCamType::Custom: return switchTo(DebugCamPreset_Custom, "Custom");
    }
    // Reached only when the type is none of the enumerators; the preset's default values are
    // applied then.
    switchTo({}, std::to_string(static_cast<int>(*_debugCamType)));
}

// The edit is seen at once only while Custom is the current type. Otherwise it waits in the copy
// for the next switch.
void CameraManager::UpdateCustomPreset() {
    DebugCamPreset_Custom = *StaticDebugCamPreset_Custom;
    if (*_debugCamType == DebugCamType::Custom) SetDebugCamType();
}

void CameraManager::Apply(const DebugCamPreset& preset) {
    vCamMain->followOffset = preset.FollowOffset;
    vCamMain->aimOffset = preset.AimOffset;
    vCamMain->minimumDistance = preset.MinimumDistance;
    vCamMain->maximumDistance = preset.MaximumDistance;
    Place(*vCamServicePlayer, preset.PlayerServicePosition, preset.PlayerServiceRotation);
    Place(*vCamServiceOpponent, preset.OpponentServicePosition, preset.OpponentServiceRotation);
}

// The victory shot leaves the group two members, while a tween of a later slot may still be running.
void CameraManager::SetWeight(size_t slot, float weight) {
    if (slot < targetGroup->members.size()) targetGroup->members[slot].weight = weight;
}

// Kills the running tween first, so that two tweens never write the same weight. The new one
// starts from the weight reached so far, so a fade cut off at 0.4 goes on from 0.4.
void CameraManager::ChangeWeight(Tween& running, size_t slot, float weight, float seconds) {
    running.Kill();
    // The slot is checked before the tween reads its start weight; SetWeight ignores a slot that
    // is out of range.
    if (seconds == kAtOnce || slot >= targetGroup->members.size()) return SetWeight(slot, weight);
    // The slot is captured, not a reference to the member, because the member list can be changed
    // while the tween runs.
    const auto set = [this, slot](float value) { SetWeight(slot, value); };
    running = Tween::Value(this, targetGroup->members[slot].weight, weight, seconds, set).Ease(Ease::Linear);
}

// The running fade is killed even when the weight is then refused: 0.5 stops it where it stands. A
// negative index becomes a huge slot and has no effect.
void CameraManager::SetPlayerWeight(int index, float weight, bool instantaneous) {
    _playerWeightTween.Kill();
    if (weight != 0.0f && weight != 1.0f) return;
    const float seconds = instantaneous || weight == 0.0f ? kAtOnce : _playerWeightUpdateDuration;
    ChangeWeight(_playerWeightTween, static_cast<size_t>(index), weight, seconds);
}

void CameraManager::AddBall(bool instantaneous) {
    ChangeWeight(_ballWeightTween, kBallSlot, 1.0f, instantaneous ? kAtOnce : _ballWeightUpdateDuration);
}

// The ball drops out at once, whereas the target circle fades both in and out.
void CameraManager::RemoveBall() { ChangeWeight(_ballWeightTween, kBallSlot, 0.0f, kAtOnce); }

void CameraManager::AddTargetCircle() {
    ChangeWeight(_targetCircleWeightTween, kTargetCircleSlot, 1.0f, _targetCircleWeightUpdateDuration);
}

void CameraManager::RemoveTargetCircle() {
    ChangeWeight(_targetCircleWeightTween, kTargetCircleSlot, 0.0f, _targetCircleWeightUpdateDuration);
}

void CameraManager::ResetState() {
    RemoveBall();
    RemoveTargetCircle();
    vCamMain->previousStateValid = true;
}

// The old entry is erased first, so a repeated call does not count the target twice. The new one
// goes to the end, after the fixed slots.
void CameraManager::SetTarget() {
    if (_target) std::erase_if(targetGroup->members, [this](const auto& member) { return member.target == _target; });
    targetGroup->members.push_back({_target, kTargetWeight, kFramedRadius});
}

void CameraManager::SetPlayCamerasOn(bool on) {
    for (const auto& camera : {vCamMain, vCamServicePlayer, vCamServiceOpponent}) camera->Self().SetActive(on);
}

void CameraManager::ResumeCamera() {
    SetPlayCamerasOn(true);
    vCamPause->priority = kIdlePausePriority;
}

// The pause camera copies the main camera's pose before the play cameras go off, so the picture
// does not jump. It then ranks one above the player's service camera: 11 if that has 10.
void CameraManager::StopCamera() {
    vCamPause->Self().SetPosition(mainCamera->Self().Position());
    vCamPause->Self().SetRotation(mainCamera->Self().Rotation());
    SetPlayCamerasOn(false);
    vCamPause->priority = vCamServicePlayer->priority + 1;
}

void CameraManager::DisableServiceCamera() { vCamMain->priority = vCamServicePlayer->priority + 1; }

void CameraManager::EnablePlayerServiceCamera() { EnableServiceCamera(*vCamServicePlayer, *vCamServiceOpponent); }

void CameraManager::EnableOpponentServiceCamera() { EnableServiceCamera(*vCamServiceOpponent, *vCamServicePlayer); }

// Puts the main camera one below the server's, 9 against 10. The other service camera is switched
// off, so its priority no longer matters.
void CameraManager::EnableServiceCamera(VirtualCamera& server, VirtualCamera& other) {
    server.Self().SetActive(true);
    vCamMain->priority = server.priority - 1;
    other.Self().SetActive(false);
}

// The winner with the smaller z is followed, and on equal z that is player2. Replacing the member
// list leaves only slots 0 and 1, so later weight changes for the circle or ball do nothing.
void CameraManager::InitVictoryCamera(Handle<Object> player1, Handle<Object> player2) {
    const auto [near, far] =
        player1->Position().z < player2->Position().z ? std::pair(player1, player2) : std::pair(player2, player1);
    vCamVictoryPlayer->Self().SetActive(true);
    vCamVictoryPlayer->follow = near;
    targetGroup->members = {{near, 1.0f, kFramedRadius}, {far, 1.0f, kFarWinnerRadius}};
}

// Reads the main camera's priority at the time of the call, so a later change to that one does not
// carry over.
void CameraManager::EnableVictoryCamera() { vCamVictoryPlayer->priority = vCamMain->priority + 1; }

}  // namespace VARNOKGameKit
