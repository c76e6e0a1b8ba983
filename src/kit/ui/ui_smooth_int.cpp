/*
 * Moves a shown number towards Value with SmoothDamp and writes it to the label in short form,
 * resting once the two are equal.
 */
#include "kit/ui/ui_smooth_int.h"

#include "engine/tween/smooth_damp.h"
#include "engine/ui/text_label.h"
#include "kit/ui/ui_utils.h"

namespace VARNOKGameKit {
namespace {

constexpr float kSmoothSeconds = 0.1f;
constexpr float kSnapDistance = 5.0f;

}  // namespace

void UISmoothInt::OnCreate() { m_RichText = Self().Get<TextLabel>(); }

void UISmoothInt::OnFrame() {
    // The shown number starts at -1, so a Value of 0 is still written on the first frame.
    if (Value == realValue) return;
    realValue = NextValue();
    if (m_RichText) m_RichText->SetText(Prefix + UIUtils::KiloFormat(realValue));
}

int UISmoothInt::NextValue() {
    const auto target = static_cast<float>(Value);
    // Closer than 5 it jumps: 97 becomes 100 in one frame, while 95 is still smoothed. The jump
    // also gives the glide a definite end.
    const bool arrived = diffrence(target, static_cast<float>(realValue)) < kSnapDistance;
    smoothed = arrived ? target : SmoothDamp(smoothed, target, dampVelocity, kSmoothSeconds, Time::RealDelta());
    return arrived ? Value : RoundToInt(smoothed);
}

}  // namespace VARNOKGameKit
