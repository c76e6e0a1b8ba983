#pragma once

#include "engine/ui/scroll_view.h"
#include "kit/prelude.h"

namespace Tindrel {

// A scroll view that only code and the wheel can move.
class CustomScrollRect : public ScrollView {
public:
    void OnDragBegin(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnDragEnd(const PointerEvent&) override {}
};

}  // namespace Tindrel
