#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "kit/camera/debug_cam_preset.h"
#include "kit/singleton.h"

namespace Volley {
class StraightSwipeTrail;
}

namespace VARNOKGameKit {

// Chooses the match's live shot, and how much each member of the target group counts for its framing.
class CameraManager : public Singleton<CameraManager> {
public:
    // The target group's members: the player's two players, then these.
    static constexpr size_t kTargetCircleSlot = 2;
    static constexpr size_t kBallSlot = 3;

    Handle<VirtualCamera> vCamStart;
    Handle<VirtualCamera> vCamMain;
    Handle<VirtualCamera> vCamServiceOpponent;
    Handle<VirtualCamera> vCamServicePlayer;
    Handle<VirtualCamera> vCamVictoryPlayer;
    Handle<VirtualCamera> vCamPause;
    Handle<TargetGroup> targetGroup;
    Handle<Camera> mainCamera;
    Handle<Object> _target;
    float _ballWeightUpdateDuration = 0.0f;
    float _playerWeightUpdateDuration = 0.0f;
    float _targetCircleWeightUpdateDuration = 0.0f;
    Handle<Volley::StraightSwipeTrail> _swipeTrail;
    DebugCamPreset _debugCamPreset_CPI;
    DebugCamPreset DebugCamPreset_Custom;

    // What the debug menu edits; it outlives the match.
    static inline RunStatic<DebugCamPreset> StaticDebugCamPreset_Custom;

    Handle<Volley::StraightSwipeTrail> SwipeTrail() const { return _swipeTrail; }

    static VARNOKGameKit::DebugCamType DebugCamType() { return *_debugCamType; }
    static void ChangeCurrentDebugCamType(VARNOKGameKit::DebugCamType type) { *_debugCamType = type; }
    // Places the cameras by the preset of the current type.
    void SetDebugCamType();
    void UpdateCustomPreset();

    // Only the weights 0 and 1 have an effect, and 0 is always set at once.
    void SetPlayerWeight(int index, float weight, bool instantaneous);
    void AddBall(bool instantaneous);
    void RemoveBall();
    void AddTargetCircle();
    void RemoveTargetCircle();
    void ResetState();
    void SetTarget();

    void ResumeCamera();
    // Holds the picture where it is.
    void StopCamera();
    void DisableServiceCamera();
    void EnablePlayerServiceCamera();
    void EnableOpponentServiceCamera();
    void InitVictoryCamera(Handle<Object> player1, Handle<Object> player2);
    void EnableVictoryCamera();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Apply(const DebugCamPreset& preset);
    void SetWeight(size_t slot, float weight);
    void ChangeWeight(Tween& running, size_t slot, float weight, float seconds);
    void SetPlayCamerasOn(bool on);
    void EnableServiceCamera(VirtualCamera& server, VirtualCamera& other);

    static inline RunStatic<VARNOKGameKit::DebugCamType> _debugCamType;

    DebugCamPreset _debugCamPreset_Normal;
    Tween _playerWeightTween;
    Tween _targetCircleWeightTween;
    Tween _ballWeightTween;
};

}  // namespace VARNOKGameKit
