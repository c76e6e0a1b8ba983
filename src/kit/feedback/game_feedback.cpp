/*
 * Shows a word over a world position by scaling it up, holding it and scaling it down. Show stores
 * the position and starts both tweens; until the second one ends, each late frame projects the
 * position again and moves the word. One word is shown at a time, and a new one takes over from
 * the last.
 */
#include "kit/feedback/game_feedback.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/ui_rect.h"
#include "kit/camera/camera_manager.h"

namespace Volley {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kPopDelay = 0.05f;

}  // namespace

void GameFeedback::Show(const std::string& term, const Vec3& worldPosition) {
    localize->SetTerm(term);
    _targetPos = worldPosition;
    following = true;
    Place();

    Object& word = feedbackRrect->Self();
    // The shrink of an earlier word may still be waiting and would hide the new one too soon.
    Tween::KillAll(word);
    Tween::Scale(word, 1.0f, kPopSeconds).From(0.0f).Ease(Ease::OutBack).Delay(kPopDelay);
    // Both delays count from the call: with a duration of 1 s the word is full size at 0.2 s,
    // starts to shrink at 1 s and is gone at 1.15 s. The handle is checked because the component
    // may be destroyed by then.
    Tween::Scale(word, 0.0f, kPopSeconds).Ease(Ease::InBack).Delay(displayDuration).OnComplete([self = Handle(*this)] {
        if (self) self->following = false;
    });
}

void GameFeedback::OnEnable() {
    following = false;
    feedbackRrect->Self().SetLocalScale(0.0f);
}

void GameFeedback::OnLateFrame() {
    if (following) Place();
}

void GameFeedback::Place() const {
    // The match may be unloaded while the word still shows.
    const Handle<CameraManager> cameras = CameraManager::Instance();
    if (!cameras) return;
    // A fraction of the screen carries over to a canvas of another size: pixel 250 of 1000 is
    // 0.25, which is 200 on a canvas 800 wide.
    const Vec2 fraction = Vec2(cameras->mainCamera->WorldToScreen(_targetPos)) / cameras->mainCamera->PixelSize();
    feedbackRrect->SetAnchors(Anchor::kBottomLeft, Anchor::kBottomLeft);
    feedbackRrect->SetAnchoredPosition(canvasRect->Size() * fraction);
}

}  // namespace Volley
