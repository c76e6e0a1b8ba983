#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/ui/ui_element.h"

namespace engine {

class UiPainter;
struct UiMesh;

// The base of what a canvas draws. Its triangles are built when first drawn, and again only after they change.
class Graphic : public UiElement {
public:
    Graphic();
    ~Graphic() override;

    // Multiplies whatever it draws.
    Color color;
    // Whether a press within its rectangle stops here, visible or not.
    bool catchesPointer = false;
    // A promise that it leaves no pixel of its rectangle see-through, so nothing is drawn behind one that fills the
    // screen.
    bool opaque = false;

    // Has the triangles built again before they are next drawn.
    void Invalidate() { built_ = false; }

    // What its triangles are multiplied by.
    virtual Color Tint() const { return color; }
    // By default, paints what Build made. What changes every frame may paint its own meshes instead.
    virtual void Paint(UiPainter& painter);

protected:
    // Adds triangles in the object's own space, to be shown at about this many pixels for each unit.
    virtual void Build(std::vector<UiMesh>& /*meshes*/, float /*pixelsPerUnit*/) {}

private:
    float RestingDensity(const UiPainter& painter);

    std::vector<UiMesh> meshes_;
    bool built_ = false;
    Rect builtRect_{};
    float builtDensity_ = 0.0f;
    float restingScale_ = 1.0f;
    float lastScale_ = 0.0f;
};

// A component that changes how the graphic on its object is drawn, while it is enabled.
class GraphicEffect : public UiElement {
public:
    // Called when the graphic has been built.
    virtual void Alter(std::vector<UiMesh>& /*meshes*/) const {}
    // Called on each drawn frame, after the graphic has been painted.
    virtual void PaintOver(const std::vector<UiMesh>& /*meshes*/, UiPainter& /*painter*/) const {}

protected:
    void OnEnable() override { InvalidateGraphic(); }
    void OnDisable() override { InvalidateGraphic(); }
    void InvalidateGraphic() const;
};

}  // namespace engine
