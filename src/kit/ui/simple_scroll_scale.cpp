#include "kit/ui/simple_scroll_scale.h"

#include "engine/tween/tween.h"
#include "engine/ui/snap_scroll_view.h"

namespace Volley {

void SimpleScrollScale::OnFirstFrame() {
    snapList->OnPanelCentered.Subscribe(this, &SimpleScrollScale::Enlarge);
    snapList->OnDragBegan.Subscribe(this, &SimpleScrollScale::Release);
}

// The list also moves without a drag, so the panel before may still be large.
void SimpleScrollScale::Enlarge(int panel) {
    Release();
    enlarged_ = snapList->Panel(panel);
    ScaleTo(startScale * scaleTarget);
}

void SimpleScrollScale::Release() {
    if (!enlarged_) return;
    ScaleTo(startScale);
    enlarged_ = nullptr;
}

void SimpleScrollScale::ScaleTo(Vec3 scale) {
    Tween::KillAll(*enlarged_);
    Tween::Scale(*enlarged_, scale, tweenDuration).Ease(Ease::OutCubic);
}

}  // namespace Volley
