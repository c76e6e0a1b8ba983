#pragma once

#include "engine/render/debug_lines.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "kit/prelude.h"

namespace Tindrel {

// Takes the size of its canvas's "SafeArea": once, or all the time while the makers' lines are shown.
class ScaleToScreenSize : public Component {
    void OnFirstFrame() override { Fit(); }
    void OnFrame() override {
        if (DebugLines::Shown()) Fit();
    }

    void Fit() {
        Object& safeArea = *Self().GetInParents<Canvas>()->Self().FindDescendant("SafeArea");
        UiRect::Of(Self()).SetSize(UiRect::Of(safeArea).Size());
    }
};

}  // namespace Tindrel
