#include "engine/ui/rehearsal.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_painter.h"

namespace engine {

// Last of all, since an opaque screen discards whatever came before it.
Rehearsal::Rehearsal() { sortOrder = std::numeric_limits<int>::max(); }

void Rehearsal::BuildOverlay(DrawList& list) {
    if (!std::exchange(due_, false)) return;
    UiPainter(list, {.unit = Canvas::ScaleFactor(), .pixelsPerUnit = Canvas::ScaleFactor()}).Rehearse(Self());
}

}  // namespace engine
