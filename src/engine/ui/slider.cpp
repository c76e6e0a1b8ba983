/*
 * Keeps a value within its range, shows it by anchoring the fill and knob to its fraction, and
 * announces real changes; a grip sets it from the pointer.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A max below min becomes min, since std::clamp needs ordered bounds.
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, std::clamp(value, min_, max_));
    Show();
    if (value_ != before) OnValueChanged.Raise(value_);
}

void Slider::Show() const {
    if (fill) fill->Span(Anchor::kBottomLeft, {Fraction(), 1.0f});
    if (knob) knob->SetAnchors({Fraction(), 0.5f}, {Fraction(), 0.5f});
}

void SliderGrip::OnDrag(const PointerEvent& event) {
    Slider& slider = *Self().Get<Slider>();
    const Rect track = UiRect::Of(*slider.fill->Self().Parent()).WorldRect();
    slider.SetValue(Lerp(slider.Min(), slider.Max(), InverseLerp(track.min.x, track.max.x, event.position.x)));
}

}  // namespace engine
