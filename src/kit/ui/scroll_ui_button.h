#pragma once

#include "kit/ui/ui_button.h"

namespace engine {
class ScrollView;
}

namespace VARNOKGameKit {

// A button in a scrolling list. The list moves under it, and a short drag still ends in a click.
class ScrollUIButton : public UIButton, public HoverListener, public DragListener {
public:
    // The press may still become a click.
    bool OnHover = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& /*event*/) override { GiveUpClick(); }
    void OnDragBegin(const PointerEvent& event) override { Forward(&DragListener::OnDragBegin, event); }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override { Forward(&DragListener::OnDragEnd, event); }

protected:
    void OnFirstFrame() override;

private:
    void GiveUpClick();
    void Forward(void (DragListener::*call)(const PointerEvent&), const PointerEvent& event) const;

    Handle<ScrollView> scrollRectParent;
};

}  // namespace VARNOKGameKit
