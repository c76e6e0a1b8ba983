#pragma once

#include <vector>

#include "engine/ui/ui_batcher.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Graphic;
class Mask;
class Object;

// Walks one canvas and turns its graphics into a draw list: placed, tinted, faded and masked.
class UiPainter {
public:
    // What a canvas is drawn on. Its own space is flat, and what is beneath it is pressed into that plane.
    struct Surface {
        Mat4 fromWorld{1.0f};
        Mat4 toWorld{1.0f};
        // The length of one canvas unit on the surface.
        float unit = 1.0f;
        float pixelsPerUnit = 1.0f;
        bool isScreen = true;
        bool depthTest = true;
    };

    UiPainter(DrawList& list, const Surface& surface) : list_(list), surface_(surface) {}

    // Paints the object and what is beneath it, apart from other canvases.
    void PaintCanvas(const Object& canvas);
    // Shows nothing, but builds every graphic beneath the object, hidden or not, and warms up its styles.
    void Rehearse(const Object& root);

    // The rest is for the graphic whose turn it is. The mesh is in its object's own space.
    void Paint(const UiMesh& mesh);
    float PixelsPerUnit() const { return surface_.pixelsPerUnit; }
    // How much larger than the canvas's own units it is shown.
    float Scale() const;

private:
    void PaintTree(const Object& object, float alpha);
    void PaintGraphic(Graphic& graphic, float alpha);
    void PushMask(const Mask& mask);
    void Place(const Object& object);
    Vec2 ToSurface(Vec2 local) const { return origin_ + axes_ * local; }
    bool IsMaskedOut(const Rect& local) const;
    bool FillsScreen(const Graphic& graphic) const;

    DrawList& list_;
    Surface surface_;
    UiBatcher batcher_;
    std::vector<HalfPlane> clip_;
    glm::mat2 axes_{1.0f};
    Vec2 origin_{0.0f};
    Color tint_;
    UiMesh placed_;
    std::vector<FlatVertex> output_;
};

}  // namespace engine
