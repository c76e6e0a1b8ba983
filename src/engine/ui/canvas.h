#pragma once

#include <vector>

#include "engine/render/overlay_renderer.h"

namespace engine {

// Draws the graphics beneath its object over the world, parents first, and lets the pointer reach them.
//
// The outermost canvas fills the screen: it is at least 1080 by 1920 units, and longer one way on a screen of
// another shape. World positions on it are pixels from the screen's bottom left. A canvas inside another keeps
// its place and its opacity there, but is drawn in its own sort order and escapes the masks above it.
class Canvas final : public OverlayRenderer {
public:
    static constexpr Vec2 kReferenceSize{1080.0f, 1920.0f};

    explicit Canvas(int order = 0) { sortOrder = order; }

    // Pixels for each canvas unit.
    static float ScaleFactor();
    // The screen, in canvas units.
    static Vec2 Size();

    // The live ones, back to front.
    static std::vector<Canvas*> InDrawOrder();
    static bool IsOn(const Object& object);
    // Fits every canvas to the screen and settles the layouts; the engine does before input and before drawing.
    static void SettleAll();

    // The outermost canvas that this one is in, or itself.
    Canvas& Root();

    void BuildOverlay(DrawList& list) override;

private:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override { FitScreen(); }
    void FitScreen();

    Vec2 fittedScreen_{0.0f};
    Census<Canvas> census_{this};
};

}  // namespace engine
