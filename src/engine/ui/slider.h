#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/ui_element.h"

namespace engine {

// A value in a range, shown by how much of its parent's width a fill covers.
class Slider final : public UiElement {
public:
    Handle<UiRect> fill;
    // Optional; rides at the end of the fill.
    Handle<UiRect> knob;
    // The bar's own colour, for texts that go with it.
    Color normalColor;
    Event<float> OnValueChanged;

    float Min() const { return min_; }
    float Max() const { return max_; }
    float Value() const { return value_; }
    // Where the value lies in the range, from 0 to 1.
    float Fraction() const { return InverseLerp(min_, max_, value_); }

    // Each of these brings the value into the range.
    void SetRange(float min, float max);
    void SetMax(float max) { SetRange(min_, max); }
    void SetValue(float value);

private:
    void OnCreate() override { Show(); }
    void Show() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

// Lets the pointer set the slider on the same object.
class SliderGrip final : public UiElement, public PressListener, public DragListener {
public:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace engine
