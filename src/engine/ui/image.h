#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shape.h"

namespace engine {

// Which part of an image shows while it is only partly filled.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// How a picture meets a rectangle of another shape.
enum class PictureFit {
    // A picture with borders is stretched between them and keeps its corners.
    Stretch,
    // Whole and undistorted.
    Contain,
    // Undistorted, and cropped to fill the rectangle.
    Cover,
};

// Shows a picture, or its shape while it has none.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite picture, PictureFit fit = PictureFit::Stretch) : sprite_(std::move(picture)), fit_(fit) {}
    explicit Image(const Shape& shape) : shape_(shape) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { Change(sprite_, std::move(sprite)); }
    const Shape& GetShape() const { return shape_; }
    void SetShape(const Shape& shape) { Change(shape_, shape); }
    void SetFit(PictureFit fit) { Change(fit_, fit); }
    // Adds its light to what is behind it, as a glow does.
    void SetAdditive(bool additive) { Change(additive_, additive); }

    // 0 to 1. The round fills start at twelve o'clock.
    float Fill() const { return fill_; }
    void SetFill(float fill) { Change(fill_, fill > 0.0f ? std::min(fill, 1.0f) : 0.0f); }
    void SetFillFrom(FillFrom from) { Change(fillFrom_, from); }

protected:
    void Build(std::vector<UiMesh>& meshes, float pixelsPerUnit) override;

private:
    template <class T>
    void Change(T& property, T value) {
        if (property == value) return;
        property = std::move(value);
        Invalidate();
    }

    Rect ShownRect() const;
    UiMesh PictureMesh(float pixelsPerUnit) const;
    UiMesh ShapeMesh(float pixelsPerUnit) const;

    Sprite sprite_;
    Shape shape_;
    PictureFit fit_ = PictureFit::Stretch;
    bool additive_ = false;
    float fill_ = 1.0f;
    FillFrom fillFrom_ = FillFrom::Left;
};

}  // namespace engine
