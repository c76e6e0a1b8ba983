/*
 * Turns presses and releases into clicks, with scale, haptic and sound feedback. A press works out
 * the area in which a release counts, shrinks the target and raises OnDown. A release restores the
 * scale, raises OnUp and, inside that area, goes on to AcceptButtonUp, which limits how often
 * OnClick is raised. Cancelling or disabling only restores the scale.
 */
#include "kit/ui/ui_button.h"

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/shine.h"
#include "engine/ui/text_label.h"
#include "kit/feedback/haptic_manager.h"
#include "kit/sound/sound_manager.h"

namespace VARNOKGameKit {
namespace {

constexpr float kAcceptanceGrowth = 1.1f;
// Indexed by SoundType, so the order must match that enum. None is passed to PlayOnce as a name
// like the others.
constexpr std::array kSoundNames{"Click", "ClickWoosh", "None", "ClickClose", "ClickTab"};

// Reaches further past the right and top edges than past the others.
Rect AcceptanceArea(const Rect& own) {
    // The size is scaled twice and the minimum once for each edge: a square from -50 to 50 gives
    // -55 to 66.
    return {own.min * kAcceptanceGrowth, (own.min + own.Size() * kAcceptanceGrowth) * kAcceptanceGrowth};
}

void Pulse() {
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySimpleHaptic();
}

}  // namespace

void UIButton::Enable(bool enabled) {
    SetUsable(enabled);
    SetEnabledColor(enabled);
}

void UIButton::SetButtonColor(Color color) {
    if (const auto image = Self().Get<Image>()) image->color = color;
    // Unless the flag is set, the extra images and texts take the colour at full opacity, whatever
    // its alpha.
    const Color extra = applyAlphaToAdditionalDisabledComponents ? color : color.WithAlpha(1.0f);
    for (const auto& image : additionalImgsToDisable) image->color = extra;
    for (const auto& text : additionalTextsToDisable) text->color = extra;
}

void UIButton::ScaleUp() {
    isShrunk = false;
    // The target is empty until OnFirstFrame has run, and ScaleUp may be called before that.
    if (transformToScale) ScaleTo(1.0f);
}

void UIButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (!isEnabled) return;
    rect = AcceptanceArea(UiRect::Of(*transformToScale).LocalRect());
    PointerScale();
    Pulse();
    OnDown.Raise();
}

void UIButton::OnPointerUp(const PointerEvent& event) {
    // A button disabled during the press still springs back, but raises neither OnUp nor a click.
    if (!isEnabled) return LetGo();
    ScaleUp();
    OnUp.Raise();
    if (rect.Contains(Area().ToLocal(event.position))) AcceptButtonUp(event);
}

void UIButton::OnFirstFrame() {
    transformToScale = Self();
    // Climbs one parent a step, so the object needs at least that many ancestors.
    for (int i = 0; i < scaleParentIndex; ++i) transformToScale = transformToScale->Parent();
}

void UIButton::PointerScale() {
    isShrunk = true;
    ScaleTo(pressedScale).Ease(Ease::OutCubic);
}

void UIButton::AcceptButtonUp(const PointerEvent& /*eventData*/) {
    Pulse();
    if (const auto sounds = Volley::SoundManager::Instance()) sounds->PlayOnce(kSoundNames[static_cast<size_t>(sound)]);
    // A click that comes too soon has already pulsed and sounded, but raises no event and does not
    // restart the wait. With 0.5 s, after a click at 10.0 one at 10.3 is dropped and one at 10.5
    // counts.
    if (Time::Now() - lastClickTime < delayBetween2Clicks) return;
    lastClickTime = Time::Now();
    OnClick.Raise();
    OnClickStatic.Raise(*this);
}

void UIButton::SetUsable(bool usable) {
    isEnabled = usable;
    if (const auto image = Self().Get<Image>()) image->catchesPointer = usable;
    if (const auto shine = Self().Get<Shine>()) shine->SetEnabled(usable);
    for (const auto& object : disabledOnlyGO) object->SetActive(!usable);
    for (const auto& object : enabledOnlyGO) object->SetActive(usable);
}

Tween UIButton::ScaleTo(float scale) {
    // Keeps shrinking and springing back from pulling on the same scale together.
    scaleTween.Kill();
    return scaleTween = Tween::Scale(transformToScale, scale, PRESSED_SCALE_DURATION).Unscaled();
}

void UIButton::LetGo() {
    if (isShrunk) ScaleUp();
}

}  // namespace VARNOKGameKit
