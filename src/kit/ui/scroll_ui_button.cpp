#include "kit/ui/scroll_ui_button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace VARNOKGameKit {
namespace {

// Pixels of a screen as large as the canvas, so that it is the same part of any screen.
constexpr float kLongestClickDrag = 100.0f;

}  // namespace

void ScrollUIButton::OnPointerDown(const PointerEvent& event) {
    UIButton::OnPointerDown(event);
    OnHover = true;
}

void ScrollUIButton::OnPointerUp(const PointerEvent& event) {
    ScaleUp();
    if (std::exchange(OnHover, false) && IsEnabled()) AcceptButtonUp(event);
}

void ScrollUIButton::OnDrag(const PointerEvent& event) {
    if (glm::distance(event.pressPosition, event.position) > kLongestClickDrag * Canvas::ScaleFactor()) GiveUpClick();
    Forward(&DragListener::OnDrag, event);
}

void ScrollUIButton::OnFirstFrame() {
    UIButton::OnFirstFrame();
    scrollRectParent = Self().GetInParents<ScrollView>();
}

void ScrollUIButton::GiveUpClick() {
    if (std::exchange(OnHover, false)) ScaleUp();
}

void ScrollUIButton::Forward(void (DragListener::*call)(const PointerEvent&), const PointerEvent& event) const {
    if (scrollRectParent) (*scrollRectParent.*call)(event);
}

}  // namespace VARNOKGameKit
