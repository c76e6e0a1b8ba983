#pragma once

#include "engine/tween/tween.h"

namespace engine {
class FadeGroup;
class Graphic;
class Image;
class LayoutItem;
class Slider;
class UiRect;
}  // namespace engine

// Tweens of UI values. Each belongs to the component it is given, which is also what Tween::KillAll then takes.
namespace engine::UiTween {

Tween Fade(Handle<Graphic> graphic, float alpha, float seconds);
Tween Fade(Handle<FadeGroup> group, float alpha, float seconds);
Tween Tint(Handle<Graphic> graphic, Color color, float seconds);
// Of the anchored position.
Tween Move(Handle<UiRect> rect, Vec2 position, float seconds);
Tween MoveX(Handle<UiRect> rect, float x, float seconds);
Tween MoveY(Handle<UiRect> rect, float y, float seconds);
Tween Size(Handle<UiRect> rect, Vec2 size, float seconds);
Tween Length(Handle<LayoutItem> item, float length, float seconds);
Tween Fill(Handle<Image> image, float fill, float seconds);
Tween Value(Handle<Slider> slider, float value, float seconds);

}  // namespace engine::UiTween
