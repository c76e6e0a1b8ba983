/*
 * Paints the object's tree through a UiPainter, on a surface made from its world matrix and the
 * canvas's settings. The warm-up needs only the settings.
 */
#include "engine/ui/world_canvas.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_painter.h"

namespace engine {

void WorldCanvas::BuildGeometry(DrawList& list, const View& /*view*/) {
    const Mat4& toWorld = Self().WorldMatrix();
    // A scale of 0 on one axis makes the determinant 0, which leaves no inverse for fromWorld.
    if (glm::determinant(toWorld) == 0.0f) return;
    const UiPainter::Surface surface{.fromWorld = glm::inverse(toWorld),
                                     .toWorld = toWorld,
                                     .pixelsPerUnit = pixelsPerUnit,
                                     .isScreen = false,
                                     .depthTest = depthTest};
    UiPainter(list, surface).PaintCanvas(Self());
}

void WorldCanvas::WarmUp(DrawList& list) {
    const UiPainter::Surface surface{.pixelsPerUnit = pixelsPerUnit, .isScreen = false, .depthTest = depthTest};
    UiPainter(list, surface).Rehearse(Self());
}

}  // namespace engine
