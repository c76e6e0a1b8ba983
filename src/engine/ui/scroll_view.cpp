/*
 * Slides the content by a single number, the offset, which is read back from the content's
 * position when needed, so that code may move the content in between. Drag events add up the
 * finger's movement and show it through the rubber band, while the late frame turns it into a
 * speed. After release the late frame calls Drift instead, which coasts within the ends and
 * springs back from beyond them.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/smooth_damp.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Both per second, as exponential rates.
constexpr float kFriction = 2.5f;
// At 60 frames a second, exp(-30 / 60) keeps about 61% of the old speed each frame.
constexpr float kVelocityResponse = 30.0f;
// Canvas units.
constexpr float kWheelStep = 220.0f;
constexpr float kLongestStretch = 300.0f;
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 10.0f;
constexpr float kSpringSeconds = 0.1f;

}  // namespace

float ScrollView::Offset() const {
    const auto startOf = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
    const Vec2 contentStart = Vec2(content->Self().LocalPosition()) + startOf(content->LocalRect());
    return Along(startOf(Area().LocalRect()) - contentStart);
}

void ScrollView::SetOffset(float offset) {
    const float change = offset - Offset();
    if (change == 0.0f) return;
    const Vec2 movement = axis == ScrollAxis::Vertical ? Vec2(0.0f, change) : Vec2(-change, 0.0f);
    content->SetAnchoredPosition(content->AnchoredPosition() + movement);
}

ScrollView::Ends ScrollView::Limits() const { return {0.0f, std::max(LengthOf(*content) - LengthOf(Area()), 0.0f)}; }

float ScrollView::Progress() const { return InverseLerp(Limits().first, Limits().last, Offset()); }

void ScrollView::SetProgress(float progress) {
    Stop();
    // The limits come from sizes, so the layout must be settled before they are read.
    Layout::Settle();
    SetOffset(Lerp(Limits().first, Limits().last, progress));
}

void ScrollView::CenterOn(const Object& item) {
    Stop();
    Layout::Settle();
    SetOffset(Limits().Clamp(Offset() + Along(Self().ToLocal(item.Position()))));
}

void ScrollView::Stop() {
    state_ = State::Resting;
    velocity_ = 0.0f;
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    if (!IsLive()) return;
    state_ = State::Dragged;
    velocity_ = draggedThisFrame_ = 0.0f;
    draggedOffset_ = Offset();
    OnDragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!IsDragged()) return;
    const float change = Along(Area().ToLocal(event.position - event.delta) - Area().ToLocal(event.position));
    draggedOffset_ += change;
    draggedThisFrame_ += change;
    SetOffset(WithRubberBand(draggedOffset_));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    if (!IsDragged()) return;
    // Movement since the last late frame still counts; without any, a zero sample would only
    // weaken the throw.
    if (draggedThisFrame_ != 0.0f) MeasureVelocity(Time::RealDelta());
    state_ = State::Coasting;
}

void ScrollView::OnWheel(float steps) {
    if (IsDragged()) return;
    // Coasting at this speed covers a step's length.
    velocity_ -= steps * kWheelStep * kFriction;
    state_ = State::Coasting;
}

// Follows at half speed at first and stays below kLongestStretch: 300 units beyond an end show as
// 100, and 600 as 150.
float ScrollView::WithRubberBand(float offset) const {
    const float within = Limits().Clamp(offset);
    const float beyond = offset - within;
    return within + beyond * kLongestStretch / (std::abs(beyond) + 2 * kLongestStretch);
}

void ScrollView::OnLateFrame() {
    if (IsDragged()) {
        // Runs even while the finger is still, so a pause before release lets the speed die away.
        MeasureVelocity(Time::RealDelta());
    } else {
        Drift(Time::RealDelta());
    }
}

void ScrollView::MeasureVelocity(float seconds) {
    // With no time passed, the movement is kept for the next measurement.
    if (seconds <= 0.0f) return;
    const float latest = std::exchange(draggedThisFrame_, 0.0f) / seconds;
    velocity_ = Lerp(latest, velocity_, std::exp(-kVelocityResponse * seconds));
}

void ScrollView::Drift(float seconds) {
    const float within = Limits().Clamp(Offset());
    if (state_ == State::Resting) {
        // Brings content that other code has moved or resized back within the ends.
        SetOffset(within);
    } else if (std::abs(Offset() - within) <= kRestDistance) {
        Coast(seconds);
    } else if (SpringTo(within, seconds)) {
        Stop();
    }
}

void ScrollView::Coast(float seconds) {
    const bool isCaught = Input::PointerPressed() && Area().Contains(Input::PointerPosition());
    if (isCaught || std::abs(velocity_) < kRestSpeed) return Stop();
    const float slower = velocity_ * std::exp(-kFriction * seconds);
    // The exact distance under exponential friction, so the path does not depend on the frame
    // rate: slowing from 1000 to 750 covers 100 units.
    SetOffset(Offset() + (velocity_ - slower) / kFriction);
    velocity_ = slower;
}

bool ScrollView::SpringTo(float offset, float seconds) {
    const float next = SmoothDamp(Offset(), offset, velocity_, kSpringSeconds, seconds);
    const bool rests = std::abs(next - offset) <= 2 * kRestDistance;
    if (rests) velocity_ = 0.0f;
    SetOffset(rests ? offset : next);
    return rests;
}

}  // namespace engine
