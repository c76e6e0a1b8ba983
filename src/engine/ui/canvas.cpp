/*
 * Fits outermost canvases to the screen, orders the live ones for drawing and paints them. Sizes
 * are in canvas units and positions in pixels, with ScaleFactor linking the two.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_painter.h"

namespace engine {

float Canvas::ScaleFactor() {
    const Vec2 scale = Screen::Size() / kReferenceSize;
    // The smaller ratio keeps the whole reference area visible: 540 by 1200 pixels gives 0.5,
    // hence 1080 by 2400 units.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() { return Screen::Size() / ScaleFactor(); }

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases;
    std::ranges::copy_if(Census<Canvas>::All(), std::back_inserter(canvases), &Canvas::IsLive);
    // Stable, so canvases of equal order keep their census order.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

bool Canvas::IsOn(const Object& object) { return static_cast<bool>(object.Get<Canvas>()); }

void Canvas::SettleAll() {
    for (Canvas* canvas : Census<Canvas>::All()) {
        if (canvas->IsLive()) canvas->FitScreen();
    }
    // After the fitting, since layouts depend on the canvas sizes.
    Layout::Settle();
}

Canvas& Canvas::Root() {
    const auto parent = Self().Parent();
    // Searching from the parent keeps this canvas from finding itself and recursing forever.
    const Handle<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::BuildOverlay(DrawList& list) {
    SettleAll();
    UiPainter(list, {.unit = ScaleFactor(), .pixelsPerUnit = ScaleFactor()}).PaintCanvas(Self());
}

void Canvas::FitScreen() {
    if (std::exchange(fittedScreen_, Screen::Size()) == Screen::Size() || &Root() != this) return;
    UiRect::Of(Self()).SetSize(Size());
    Self().SetPosition(Vec3(Screen::Size() * 0.5f, 0.0f));
    Self().SetLocalScale(ScaleFactor());
}

}  // namespace engine
