#pragma once

#include "engine/ui/scroll_view.h"

namespace engine {

// A scroll view, horizontal unless told otherwise, that comes to rest with one panel in its middle. The panels are
// the content's active children, in the order they stand in. A flick moves on by at least one.
class SnapScrollView final : public ScrollView {
public:
    SnapScrollView() { axis = ScrollAxis::Horizontal; }

    // Raised with a panel's index as it arrives in the middle: at the start, after a move and after every drag.
    Event<int> OnPanelCentered;

    int PanelCount() const { return static_cast<int>(Panels().size()); }
    Handle<Object> Panel(int index) const;
    // The panel in the middle or on its way there; during a drag, the one that was.
    int CenteredPanel() const { return target_; }
    // An index out of range means the nearest end.
    void GoToPanel(int index);
    void JumpToPanel(int index);

    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float steps) override;

private:
    Ends Limits() const override;
    void Drift(float seconds) override;

    std::vector<Object*> Panels() const;
    float OffsetOf(int index) const;
    int NearestPanel(float offset) const;

    int target_ = 0;
    bool announced_ = false;
};

}  // namespace engine
