/*
 * Builds tweens for UI properties in two ways. Colours and group opacity are plain fields and are
 * written directly, while the rest go through a getter and a setter, so that whatever the setter
 * does besides storing the value happens at every step.
 */
#include "engine/ui/ui_tween.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

// T is deduced from the getter, the setter and the target value together, so the three must agree
// exactly. The owner is dereferenced here, so it must exist when the tween is made.
template <class Owner, class T>
Tween Through(Handle<Owner> owner, T (Owner::*get)() const, void (Owner::*set)(T), T to, float seconds) {
    return Tween::Property(owner, std::bind_front(get, &*owner), std::bind_front(set, &*owner), to, seconds);
}

// Reads the position anew at each step and replaces one axis, so MoveX and MoveY can run on the
// same rectangle together.
Tween MoveAlong(Handle<UiRect> rect, int axis, float to, float seconds) {
    const auto get = [=] { return rect->AnchoredPosition()[axis]; };
    const auto set = [=](float value) {
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return Tween::Property(rect, get, set, to, seconds);
}

}  // namespace

Tween UiTween::Fade(Handle<Graphic> graphic, float alpha, float seconds) {
    return Tween::Field(graphic, graphic->color.a, alpha, seconds);
}

Tween UiTween::Fade(Handle<FadeGroup> group, float alpha, float seconds) {
    return Tween::Field(group, group->alpha, alpha, seconds);
}

// Writes alpha along with the colour, so it competes with a Fade of the same graphic.
Tween UiTween::Tint(Handle<Graphic> graphic, Color color, float seconds) {
    return Tween::Field(graphic, graphic->color, color, seconds);
}

Tween UiTween::Move(Handle<UiRect> rect, Vec2 position, float seconds) {
    return Through(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position, seconds);
}

Tween UiTween::MoveX(Handle<UiRect> rect, float x, float seconds) { return MoveAlong(rect, 0, x, seconds); }

Tween UiTween::MoveY(Handle<UiRect> rect, float y, float seconds) { return MoveAlong(rect, 1, y, seconds); }

Tween UiTween::Size(Handle<UiRect> rect, Vec2 size, float seconds) {
    return Through(rect, &UiRect::Size, &UiRect::SetSize, size, seconds);
}

Tween UiTween::Length(Handle<LayoutItem> item, float length, float seconds) {
    return Through(item, &LayoutItem::Length, &LayoutItem::SetLength, length, seconds);
}

Tween UiTween::Fill(Handle<Image> image, float fill, float seconds) {
    return Through(image, &Image::Fill, &Image::SetFill, fill, seconds);
}

Tween UiTween::Value(Handle<Slider> slider, float value, float seconds) {
    return Through(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

}  // namespace engine
