#include "kit/ui/ui_smooth_int.h"

#include "engine/tween/smooth_damp.h"
#include "engine/ui/text_label.h"
#include "kit/ui/ui_utils.h"

namespace VARNOKGameKit {
namespace {

constexpr float kSmoothSeconds = 0.1f;
constexpr double kSnapDistance = 5.0;

}  // namespace

void UISmoothInt::OnCreate() { m_RichText = Self().Get<TextLabel>(); }

void UISmoothInt::OnFrame() {
    if (Value == realValue) return;
    realValue = NextValue();
    if (m_RichText) m_RichText->SetText(Prefix + UIUtils::KiloFormat(realValue));
}

int UISmoothInt::NextValue() {
    if (diffrence<double>(Value, realValue) < kSnapDistance) return Value;
    return RoundToInt(SmoothDamp(static_cast<float>(realValue), static_cast<float>(Value), dampVelocity, kSmoothSeconds,
                                 Time::RealDelta()));
}

}  // namespace VARNOKGameKit
