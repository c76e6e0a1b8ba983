/*
 * Chooses the shot that each rig's camera shows. Enabled rigs and virtual cameras sit in two
 * rosters; once a frame every rig updates the virtual cameras of its scene, takes the one of
 * highest priority and writes its shot to the object and the Camera. A new winner starts a blend
 * from the shot last shown.
 */
#include "engine/camera/camera_rig.h"

#include "engine/core/roster.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

constexpr float kAuthoredAspect = 9.0f / 16.0f;

RunStatic<Roster<CameraRig>> rigs;
RunStatic<Roster<VirtualCamera>> offered;

Vec2 HalfView(float fieldOfView, float aspect) {
    // At 9:20 the factor is 1.25, so the height grows by a quarter and the width stays what it is
    // at 9:16.
    const float up = std::tan(glm::radians(fieldOfView) / 2.0f) * std::max(1.0f, kAuthoredAspect / aspect);
    return {up * aspect, up};
}

CameraShot Between(const CameraShot& from, const CameraShot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void CameraRig::OnEnable() { rigs->Add(this); }
void CameraRig::OnDisable() { rigs->Remove(this); }
void CameraRig::Offer(VirtualCamera& camera) { offered->Add(&camera); }
void CameraRig::Withdraw(VirtualCamera& camera) { offered->Remove(&camera); }

void CameraRig::UpdateAll() {
    rigs->ForEach([](CameraRig& rig) { rig.Update(); });
}

void CameraRig::Update() {
    Camera& camera = *Self().Get<Camera>();
    VirtualCamera* best = nullptr;
    CameraShot wanted;
    // Those that are not shown keep up too, so that a blend to one starts from a settled shot.
    offered->ForEach([&](VirtualCamera& candidate) {
        if (&candidate.Self().OwningScene() != &Self().OwningScene()) return;
        const CameraShot shot = candidate.Update(Time::Delta(), HalfView(candidate.fieldOfView, camera.Aspect()));
        // With equal priorities the one visited later wins.
        if (!best || candidate.priority >= best->priority) std::tie(best, wanted) = std::pair(&candidate, shot);
    });
    if (!best) return;

    if (best != live_.Get()) SwitchTo(*best);
    // Must follow `SwitchTo`, which resets the blend. Over 0.5 seconds, a frame of 0.05 adds 0.1;
    // a duration of zero cuts straight to the new shot.
    blend_ = best->blendSeconds > 0.0f ? Clamp01(blend_ + Time::RealDelta() / best->blendSeconds) : 1.0f;
    shown_ = IsBlending() ? Between(blendStart_, wanted, Eased(Ease::InOutSine, blend_)) : wanted;

    Self().SetPosition(shown_.position);
    Self().SetRotation(shown_.rotation);
    // Turns the widened tangent back into a full angle in degrees, the reverse of what `HalfView`
    // does.
    camera.fieldOfView = glm::degrees(2.0f * std::atan(HalfView(shown_.fieldOfView, camera.Aspect()).y));
}

void CameraRig::SwitchTo(VirtualCamera& camera) {
    live_ = camera;
    // This may itself be halfway through a blend, so an interrupted blend goes on without a jump.
    blendStart_ = shown_;
    // The first camera has no earlier shot to blend from and is shown at once.
    blend_ = std::exchange(hasShown_, true) ? 0.0f : 1.0f;
}

}  // namespace engine
