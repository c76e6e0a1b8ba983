/*
 * Animates the size of a hole in a screen cover. Closing blocks the pointer at once and shrinks
 * the hole to nothing; opening releases the pointer at once and grows it again after a short wait.
 * The tweens are unscaled, so they also run while game time is stopped.
 */
#include "kit/level_template/cutout_effect.h"

#include "engine/ui/ui_tween.h"

namespace VARNOKGameKit {

void CutoutEffect::CloseInstant() {
    background->catchesPointer = true;
    Log::Info("close instant");
    imgCutout->Area().SetSize({});
}

void CutoutEffect::StartCutout(std::function<void()> OnCloseCompleteAction) {
    imgCutout->Self().SetActive(true);
    imgCutout->Area().SetSize(imgCutoutSize);
    // Stored before Close, which hands it to the tween. A later direct Close uses the same action
    // again.
    OnCloseComplete = std::move(OnCloseCompleteAction);
    Close();
}

void CutoutEffect::Close() {
    background->catchesPointer = true;
    UiTween::Size(imgCutout->Area(), {}, closeDuration).Ease(Ease::InCubic).Unscaled().OnComplete(OnCloseComplete);
}

void CutoutEffect::Open() {
    background->catchesPointer = false;
    Log::Info("open ({:.2f}, {:.2f})", startImgCutoutSize.x, startImgCutoutSize.y);
    UiTween::Size(imgCutout->Area(), imgCutoutSize, openDuration)
        .Delay(stayClosedDuration)
        .Ease(Ease::OutCubic)
        .Unscaled();
}

}  // namespace VARNOKGameKit
