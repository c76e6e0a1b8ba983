/*
 * Works out which kind of visual to colour and writes the interpolated colour to it as the base
 * class plays its steps. The kind is looked up on first use unless m_VisualType was set
 * beforehand, and the component itself is then found and held by Find.
 */
#include "kit/tweeners/color_tweener.h"

#include "engine/effects/world_sprite.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

void ColorTweener::SetColors(Color origin, Color target) {
    tweenDatas.at(0).origin = origin;
    tweenDatas.at(0).target = target;
}

VisualComponentTypes ColorTweener::FindVisualType() const {
    // The order matters when several kinds are present: a group with an image beneath it is faded
    // as a group.
    if (Self().GetInChildren<FadeGroup>()) return VisualComponentTypes::CanvasGroup;
    if (Self().GetInChildren<Image>()) return VisualComponentTypes::Image;
    if (Self().GetInChildren<TextLabel>()) return VisualComponentTypes::Text;
    if (Self().GetInChildren<WorldSprite>()) return VisualComponentTypes::Sprite;
    return Self().GetInChildren<MeshRenderer>() ? VisualComponentTypes::Mesh : VisualComponentTypes::None;
}

void ColorTweener::InterpolateTween(const ColorTweenData& tween, float progress) {
    if (m_VisualType == VisualComponentTypes::None) m_VisualType = FindVisualType();
    const Color lerpColor = tween.At(progress);
    switch (m_VisualType) {
        case VisualComponentTypes::Image: Find(image).color = lerpColor; break;
        case VisualComponentTypes::Text: Find(text).color = lerpColor; break;
        case VisualComponentTypes::Sprite: Find(sprite).color = lerpColor; break;
        case VisualComponentTypes::Mesh: Find(mesh).OwnMaterial().SetColor(Material::kBaseColor, lerpColor); break;
        // A group takes just the alpha, so the red, green and blue of the step are ignored.
        case VisualComponentTypes::CanvasGroup: Find(canvasGroup).alpha = lerpColor.a; break;
        case VisualComponentTypes::RichTextLabel: break;
        case VisualComponentTypes::None: Log::Info("Trying to tween color of an uncolored object.");
    }
}
