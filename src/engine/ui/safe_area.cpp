/*
 * Turns the screen's safe area into anchor fractions of its size, and spans them again only when
 * they change.
 */
#include "engine/ui/safe_area.h"

#include "engine/render/screen.h"

namespace engine {

void SafeArea::Fit() {
    const Rect safe = Screen::SafeArea();
    const Rect anchors{safe.min / Screen::Size(), safe.max / Screen::Size()};
    if (std::exchange(anchors_, anchors) != anchors) Area().Span(anchors.min, anchors.max);
}

}  // namespace engine
