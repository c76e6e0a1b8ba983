#pragma once

#include "kit/tweeners/tweener.h"

namespace engine {
class FadeGroup;
class Image;
class MeshRenderer;
class TextLabel;
class WorldSprite;
}  // namespace engine

enum class VisualComponentTypes { None, Image, Text, RichTextLabel, Sprite, Mesh, CanvasGroup };

// Colours the visual of the kind it is given, or else the first it finds on its object or beneath it.
class ColorTweener : public Tweener<ColorTweenData> {
public:
    Handle<FadeGroup> canvasGroup;
    Handle<Image> image;
    // Plain and rich text are one component.
    Handle<TextLabel> text;
    Handle<WorldSprite> sprite;
    Handle<MeshRenderer> mesh;
    VisualComponentTypes m_VisualType = VisualComponentTypes::None;

    // Both change the first step.
    void SetColors(Color origin, Color target);
    void SetCurve(Curve curve) { tweenDatas.at(0).curve = std::move(curve); }

private:
    void InterpolateTween(const ColorTweenData& tween, float progress) override;
    VisualComponentTypes FindVisualType() const;
};
