#pragma once

#include <functional>
#include <string>

#include "engine/tween/ease.h"
#include "kit/prelude.h"

namespace engine {
class FadeGroup;
class Graphic;
class Image;
class TextLabel;
}  // namespace engine

namespace VARNOKGameKit {

class Popup;
class UIButton;

// Small effects that every screen shares. Those named Display... activate their target first.
namespace UIUtils {

using Callback = std::function<void()>;

// 9999, 10k, 10000k, 10M.
std::string KiloFormat(int num);

// These run on real time, except for the moves.
void DisplayTextWithBump(Handle<TextLabel> text, float overShoot = kDefaultOvershoot);
void DisplayTextWithBump(Handle<TextLabel> text, Callback callback, float overShoot = kDefaultOvershoot);
void DisplayTextWithTransformFade(Handle<TextLabel> text, Vec3 startPosition, Vec3 endPosition, float duration,
                                  float startScale);
void HideTextWithTransformFade(Handle<TextLabel> text, Vec3 endPosition, float duration, float endScale);
void DisplayAndBump(Handle<Object> transform, float baseScale, float endScale, float overShoot = kDefaultOvershoot);
void DisplayCanvasGroup(Handle<FadeGroup> group, float overShoot = kDefaultOvershoot);
void BumpText(Handle<TextLabel> text, float amplitude, float duration, int loops = 1);
// The punch is relative to the object's scale.
void BumpText(Handle<Object> transform, float amplitude, float duration, int loops = 1);
void Bump(Handle<Object> transform, float amplitude, float duration, int loops = 1);
// The fade out starts `activeDuration` after the call.
void DisplayAndHideCanvasGroup(Handle<FadeGroup> canvasGroup, float duration, float activeDuration);

// These run on game time.
void DisplayButton(Handle<UIButton> button);
// Leaves the button enabled or disabled as it is.
void DisplayButton(Handle<UIButton> button, Callback callback);
void DisplayImage(Handle<Image> image, float overShoot = kDefaultOvershoot);
void BumpImage(Handle<Image> image, float amplitude, float duration, int loops = 1);
// Slides in from `deltaPos` to the right.
void AppearAndFade(Handle<Graphic> graphic, float duration, float deltaPos);
void DisplayAndHidePopup(Handle<Popup> popup, float duration);
Routine WaitToExecute(float duration, Callback callback);

// These count in real time.
Routine ChangeTextValueOverTime(Handle<TextLabel> text, float duration, int startValue, int endValue);
Routine ChangeTextValueOverTimeWithBump(Handle<TextLabel> text, float duration, int endValue, int startValue,
                                        float bumpAmplitude, float bumpFrequency, Callback callback = {},
                                        float startDelay = 0.0f, std::string textPrefix = {});

}  // namespace UIUtils
}  // namespace VARNOKGameKit
