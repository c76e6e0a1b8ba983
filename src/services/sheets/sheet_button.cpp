/*
 * Shrinks a button while it is held and runs its callback on release, provided the pointer is
 * still over the button or something under it; a cancelled press only restores the size.
 */
#include "services/sheets/sheet_button.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace services {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.08f;

}  // namespace

void SheetButton::OnPointerDown(const engine::PointerEvent&) { ScaleTo(kPressedScale); }

void SheetButton::OnPointerUp(const engine::PointerEvent& event) {
    ScaleTo(1.0f);
    if (event.hit && event.hit->IsUnder(Self())) onClick_();
}

void SheetButton::OnPointerCancel() { ScaleTo(1.0f); }

void SheetButton::ScaleTo(float scale) {
    // Without this, a quick tap would leave the shrinking and the growing tween running against
    // each other.
    engine::Tween::KillAll(Self());
    engine::Tween::Scale(Self(), scale, kPressSeconds).Unscaled();
}

}  // namespace services
