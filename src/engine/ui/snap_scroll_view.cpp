/*
 * Springs toward a target panel in each late frame without a drag, whether the base class rests or
 * coasts. Drags, wheel steps and GoToPanel choose the target, JumpToPanel also moves there at
 * once, and Drift announces the arrival. Offsets are measured afresh from the active children, so
 * only the target's index is stored.
 */
#include "engine/ui/snap_scroll_view.h"

#include <ranges>

#include "engine/ui/layout.h"

namespace engine {
namespace {

// Canvas units a second.
constexpr float kFlickSpeed = 500.0f;
// How far ahead a released panel's movement is followed to choose where it stops.
constexpr float kGlideSeconds = 0.1f;
// The last of the approach is too slow to wait for.
constexpr float kArrivalDistance = 40.0f;

}  // namespace

std::vector<Object*> SnapScrollView::Panels() const {
    std::vector<Object*> panels;
    std::ranges::copy_if(content->Self().Children(), std::back_inserter(panels), &Object::IsActive);
    return panels;
}

Handle<Object> SnapScrollView::Panel(int index) const {
    return index >= 0 && index < PanelCount() ? Panels()[index] : nullptr;
}

float SnapScrollView::OffsetOf(int index) const {
    const Handle<Object> panel = Panel(std::min(index, PanelCount() - 1));
    if (!panel) return 0.0f;
    const Vec2 pivot = content->Self().LocalPosition() + panel->LocalPosition();
    return Offset() + Along(pivot + UiRect::Of(*panel).LocalRect().Center() - Area().LocalRect().Center());
}

ScrollView::Ends SnapScrollView::Limits() const {
    // Can be negative: a panel 600 wide at the content's start, in a view 1000 wide, gives 300 -
    // 500 = -200.
    const float first = OffsetOf(0);
    return {first, std::max(first, OffsetOf(PanelCount() - 1))};
}

int SnapScrollView::NearestPanel(float offset) const {
    const auto distance = [&](int index) { return std::abs(OffsetOf(index) - offset); };
    // Index 0 is offered even without panels, because std::ranges::min needs a range that is not
    // empty.
    return std::ranges::min(std::views::iota(0, std::max(PanelCount(), 1)), {}, distance);
}

void SnapScrollView::GoToPanel(int index) {
    target_ = std::max(std::min(index, PanelCount() - 1), 0);
    announced_ = false;
}

void SnapScrollView::JumpToPanel(int index) {
    Stop();
    Layout::Settle();
    GoToPanel(index);
    SetOffset(OffsetOf(target_));
}

void SnapScrollView::OnDragEnd(const PointerEvent& event) {
    if (!IsDragged()) return;
    ScrollView::OnDragEnd(event);
    const int nearest = NearestPanel(Offset() + velocity_ * kGlideSeconds);
    // A flick back toward the target does not count. At 600 units a second, 40 past the target,
    // the glide reaches only 100, so without this the panel could spring back.
    const bool flickedAway = std::abs(velocity_) > kFlickSpeed && velocity_ * (Offset() - OffsetOf(target_)) > 0;
    GoToPanel(nearest == target_ && flickedAway ? target_ + (velocity_ > 0 ? 1 : -1) : nearest);
}

void SnapScrollView::OnWheel(float steps) {
    if (IsDragged()) return;
    // Whoever reacts to a panel leaving the middle listens for drags.
    OnDragBegan.Raise();
    GoToPanel(target_ + (steps > 0 ? -1 : 1));
}

void SnapScrollView::Drift(float seconds) {
    Layout::Settle();
    const float goal = OffsetOf(target_);
    SpringTo(goal, seconds);
    if (announced_ || !Panel(target_) || std::abs(Offset() - goal) > kArrivalDistance) return;
    // Set before raising, so that a listener calling GoToPanel gets its new target announced too.
    announced_ = true;
    OnPanelCentered.Raise(target_);
}

}  // namespace engine
