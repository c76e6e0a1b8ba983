/*
 * Offers one-shot effects for texts, images, buttons and groups, along with number formatting and
 * routines that wait or count. Several display methods share PopIn, which activates the target,
 * springs its scale and hands back the fade for the caller to hook. The bump methods first rewind
 * or kill running tweens, then punch the scale. Unscaled tweens run in real time and go on while
 * game time stands still; the others follow the game clock.
 */
#include "kit/ui/ui_utils.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tween.h"
#include "kit/ui/popup.h"
#include "kit/ui/ui_button.h"

namespace VARNOKGameKit {
namespace {

constexpr int kFirstInThousands = 10'000;
constexpr int kFirstInMillions = 10'000'000;

constexpr float kPopSeconds = 0.25f;
constexpr float kTextPopSeconds = 0.3f;
constexpr float kBumpInSeconds = 0.2f;
constexpr float kButtonOvershoot = 2.0f;
constexpr PunchStyle kSingleSwing{.vibrato = 0, .elasticity = 0.0f};

enum class Clock { Game, Real };

// Springs and fades in from nothing; returns the fade.
template <class Fading>
Tween PopIn(Handle<Fading> target, float seconds, float overshoot, Clock clock) {
    const bool unscaled = clock == Clock::Real;
    target->Self().SetActive(true);
    Tween::Scale(target->Self(), 1.0f, seconds).From(0.0f).Ease(Ease::OutBack, overshoot).Unscaled(unscaled);
    // The fade lasts as long as the spring and uses the same clock, so its completion marks the
    // end of both.
    return UiTween::Fade(target, 1.0f, seconds).From(0.0f).Unscaled(unscaled);
}

Routine Count(Handle<TextLabel> text, float duration, int startValue, int endValue, std::string prefix) {
    // The test comes before the time is added, so the step that passes the end still runs and,
    // clamped to 1, writes the exact end value. The loop also stops when the label is gone.
    for (float elapsed = 0.0f; elapsed <= duration && text;) {
        elapsed += Time::RealDelta();
        // A duration of 0 goes straight to the end value, without dividing by it.
        const double progress = duration > 0.0f ? Clamp01(elapsed / duration) : 1.0f;
        // Worked out in double because the difference of two ints may not fit in an int. The floor
        // gives whole numbers: from 0 to 10, a progress of 0.55 shows 5.
        const double value = std::floor(startValue + (static_cast<double>(endValue) - startValue) * progress);
        text->SetText(prefix + std::to_string(static_cast<int>(value)));
        co_await NextFrame();
    }
}

}  // namespace

std::string UIUtils::KiloFormat(int num) {
    // Rounds to whole units: 12,345 becomes 12k, 9,999,999 becomes 10000k and 10,000,000 becomes
    // 10M. Negative numbers reach neither threshold and are written in full.
    const auto in = [num](float unit) { return std::to_string(RoundToInt(static_cast<float>(num) / unit)); };
    if (num >= kFirstInMillions) return in(1e6f) + "M";
    if (num >= kFirstInThousands) return in(1e3f) + "k";
    return std::to_string(num);
}

void UIUtils::DisplayTextWithBump(Handle<TextLabel> text, float overShoot) {
    PopIn(text, kTextPopSeconds, overShoot, Clock::Real);
}

void UIUtils::DisplayTextWithBump(Handle<TextLabel> text, Callback callback, float overShoot) {
    PopIn(text, kPopSeconds, overShoot, Clock::Real).OnComplete(std::move(callback));
}

void UIUtils::DisplayTextWithTransformFade(Handle<TextLabel> text, Vec3 startPosition, Vec3 endPosition, float duration,
                                           float startScale) {
    text->Self().SetActive(true);
    // Scale and fade get half the duration given to the move, so the text is readable before it
    // settles.
    Tween::Scale(text->Self(), 1.0f, duration / 2).From(startScale).Ease(Ease::OutExpo).Unscaled();
    UiTween::Fade(text, 1.0f, duration / 2).From(0.0f).Ease(Ease::OutExpo).Unscaled();
    Tween::Move(text->Self(), endPosition, duration).From(startPosition).Ease(Ease::OutExpo);
}

void UIUtils::HideTextWithTransformFade(Handle<TextLabel> text, Vec3 endPosition, float duration, float endScale) {
    Tween::Scale(text->Self(), endScale, duration).Ease(Ease::InExpo).Unscaled();
    UiTween::Fade(text, 0.0f, duration).Ease(Ease::InExpo).Unscaled();
    Tween::Move(text->Self(), endPosition, duration).Ease(Ease::InExpo);
}

void UIUtils::DisplayAndBump(Handle<Object> transform, float baseScale, float endScale, float overShoot) {
    transform->SetActive(true);
    Tween::Scale(transform, endScale, kBumpInSeconds).From(baseScale).Ease(Ease::OutBack, overShoot).Unscaled();
}

void UIUtils::DisplayCanvasGroup(Handle<FadeGroup> group, float overShoot) {
    PopIn(group, kPopSeconds, overShoot, Clock::Real);
}

void UIUtils::BumpText(Handle<TextLabel> text, float amplitude, float duration, int loops) {
    // Puts an object caught in the middle of a bump back to its start, so that bumps do not add
    // up.
    Tween::RewindAll(text->Self());
    Tween::PunchScale(text->Self(), Vec3(amplitude), duration, kSingleSwing).Loops(loops).Unscaled();
}

void UIUtils::BumpText(Handle<Object> transform, float amplitude, float duration, int loops) {
    Tween::RewindAll(transform);
    // Here the amplitude is a share of the object's own scale, read after the rewind so that a
    // running bump does not distort it. At a scale of 2, an amplitude of 0.1 punches by 0.2.
    Tween::PunchScale(transform, transform->LocalScale() * amplitude, duration, kSingleSwing).Loops(loops).Unscaled();
}

void UIUtils::Bump(Handle<Object> transform, float amplitude, float duration, int loops) {
    Tween::KillAll(transform);
    Tween::PunchScale(transform, Vec3(amplitude), duration).Loops(loops).Unscaled();
}

void UIUtils::DisplayAndHideCanvasGroup(Handle<FadeGroup> canvasGroup, float duration, float activeDuration) {
    // Drops the fades of an earlier call, whose completion would otherwise switch the group off
    // during this one.
    Tween::KillAll(canvasGroup);
    canvasGroup->Self().SetActive(true);
    UiTween::Fade(canvasGroup, 1.0f, duration).From(0.0f).Unscaled();
    // The delay runs from the call, not from the end of the fade-in, so activeDuration must be at
    // least duration or the two fades overlap.
    UiTween::Fade(canvasGroup, 0.0f, duration).Delay(activeDuration).Unscaled().OnComplete([canvasGroup] {
        canvasGroup->Self().SetActive(false);
    });
}

void UIUtils::DisplayButton(Handle<UIButton> button) {
    // Only this overload makes the button usable; the one with a callback leaves that state as it
    // is.
    button->Enable(true);
    DisplayButton(button, {});
}

void UIUtils::DisplayButton(Handle<UIButton> button, Callback callback) {
    // The effect works on the image of the button's own object, so there must be one.
    PopIn(button->Self().Get<Image>(), kPopSeconds, kButtonOvershoot, Clock::Game).OnComplete(std::move(callback));
}

void UIUtils::DisplayImage(Handle<Image> image, float overShoot) { PopIn(image, kPopSeconds, overShoot, Clock::Game); }

// The punch belongs to the object, so that is rewound too: punches that overlap would leave it larger.
void UIUtils::BumpImage(Handle<Image> image, float amplitude, float duration, int loops) {
    Tween::RewindAll(image);
    Tween::RewindAll(image->Self());
    Tween::PunchScale(image->Self(), Vec3(amplitude), duration).Loops(loops);
}

void UIUtils::AppearAndFade(Handle<Graphic> graphic, float duration, float deltaPos) {
    // The present position is where the slide ends: at x 100 with a deltaPos of 30, it runs from
    // 130 to 100.
    const Vec2 rest = graphic->Area().AnchoredPosition();
    UiTween::Fade(graphic, 1.0f, duration).From(0.0f);
    UiTween::Move(graphic->Area(), rest, duration).From(rest + Vec2(deltaPos, 0.0f));
}

void UIUtils::DisplayAndHidePopup(Handle<Popup> popup, float duration) {
    popup->DisplayPopup();
    // Runs on the popup itself, so that stopping the popup's routines also cancels this hide.
    // QuickBannerMessage relies on that.
    popup->StartRoutine(WaitToExecute(duration, [popup] { popup->HidePopup(); }));
}

Routine UIUtils::WaitToExecute(float duration, Callback callback) {
    // Waits in game time, unlike GameScreen::WaitToExecute, which waits in real time.
    return CallAfter(Seconds(duration), std::move(callback));
}

Routine UIUtils::ChangeTextValueOverTime(Handle<TextLabel> text, float duration, int startValue, int endValue) {
    return Count(text, duration, startValue, endValue, {});
}

Routine UIUtils::ChangeTextValueOverTimeWithBump(Handle<TextLabel> text, float duration, int endValue, int startValue,
                                                 float bumpAmplitude, float bumpFrequency, Callback callback,
                                                 float startDelay, std::string textPrefix) {
    co_await RealSeconds(startDelay);
    // The label may have been destroyed during the delay.
    if (!text) co_return;
    // bumpFrequency is the length of one swing in seconds and must not be 0. A duration of 1 s at
    // 0.25 gives 4 swings, out and back twice.
    const int swings = RoundToInt(duration / bumpFrequency);
    Tween::Scale(text->Self(), bumpAmplitude, bumpFrequency).Loops(swings, LoopType::Yoyo).Unscaled();
    Routine counting = Count(text, duration, startValue, endValue, textPrefix);
    co_await std::move(counting);
    // Comes after the last number is written. It is also called if the label goes away during the
    // count, but not if it was gone before.
    if (callback) callback();
}

}  // namespace VARNOKGameKit
