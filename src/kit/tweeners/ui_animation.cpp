/*
 * Runs a list of authored animations on its own object whenever it is enabled. OnEnable clears the
 * previous run, schedules OnComplete and starts BuildSequence, which asks Begin for one tween per
 * entry and puts them into a single sequence. The start state is set before a tween is made, as
 * most of the tween calls are given just an end value. Disabling kills the object's tweens.
 */
#include "kit/tweeners/ui_animation.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"

void UIAnimation::OnEnable() {
    sequence.Kill();
    OnStart.Raise();
    StopRoutines();
    // A Delay of 0.5 and a Duration of 2 raise OnComplete after 2.5 seconds, whatever LoopCount
    // says.
    After(Seconds(Delay + Duration), [this] { OnComplete.Raise(); });
    StartRoutine(BuildSequence());
}

void UIAnimation::OnDisable() { Tween::KillAll(Self()); }

Routine UIAnimation::BuildSequence() {
    sequence = TweenSequence(Self());
    for (size_t i = 0; i < Animations.size(); ++i) {
        const AnimatedProperties& entry = Animations[i];
        // Paused while Delay is waited out. Begin has already put the object in its start state,
        // so that is what shows meanwhile.
        sequence.Append(Begin(entry)).AppendInterval(entry.LoopDelay).Loops(entry.LoopCount, entry.LoopType).Pause();
        if (Delay > 0.0f) co_await RealSeconds(Delay);
        sequence.Play();
    }
}

// A punch has an ease of its own.
Tween UIAnimation::Begin(const AnimatedProperties& entry) {
    Object& object = Self();
    switch (entry.AnimationType) {
        case AnimationType::Scale:
            object.SetLocalScale(entry.scaleStart);
            return Tween::Scale(object, entry.scaleEnd, Duration).Ease(entry.EaseType);
        case AnimationType::Position: return BeginMove(entry).Ease(entry.EaseType);
        case AnimationType::Fade: return BeginFade(entry).Ease(entry.EaseType);
        case AnimationType::Rotate: return BeginTurn(entry).Ease(entry.EaseType);
        case AnimationType::PunchScale:
            object.SetLocalScale(entry.punchScaleStart);
            return Tween::PunchScale(object, entry.punchScaleEnd, Duration,
                                     {entry.punchScaleVibration, entry.punchScaleElasticity});
        case AnimationType::PunchRotation:
            object.SetRotation(Euler(entry.punchRotationStart));
            return Tween::PunchRotation(object, entry.punchRotationEnd, Duration,
                                        {entry.punchRotationVibration, entry.punchRotationElasticity});
        case AnimationType::PunchPosition:
            object.SetLocalPosition(entry.punchPositionStart);
            return Tween::PunchPosition(object, entry.punchPositionEnd, Duration,
                                        {entry.punchPositionVibration, entry.punchPositionElasticity});
    }
    return {};
}

Tween UIAnimation::BeginMove(const AnimatedProperties& entry) {
    // A rectangle is placed by its anchored position, other objects by their local position.
    if (const auto rect = Self().Get<UiRect>()) {
        rect->SetAnchoredPosition(entry.positionStart);
        return UiTween::Move(rect, entry.positionEnd, Duration);
    }
    Self().SetLocalPosition(entry.positionStart);
    return Tween::LocalMove(Self(), entry.positionEnd, Duration);
}

// With both an image and a group, the image's fade runs outside the sequence.
Tween UIAnimation::BeginFade(const AnimatedProperties& entry) {
    Tween fade;
    if (const auto image = Self().Get<Image>()) {
        image->color.a = entry.fadeStart;
        // Eased here because the caller's Ease reaches just the returned tween, which the group's
        // fade may replace.
        fade = UiTween::Fade(image, entry.fadeEnd, Duration).Ease(entry.EaseType);
    }
    if (const auto group = Self().Get<FadeGroup>()) {
        group->alpha = entry.fadeStart;
        fade = UiTween::Fade(group, entry.fadeEnd, Duration);
    }
    return fade;
}

Tween UIAnimation::BeginTurn(const AnimatedProperties& entry) {
    const auto turnTo = [this](const Vec3& angles) { Self().SetRotation(Euler(angles)); };
    turnTo(entry.startRotation);
    if (entry.useShortestRotation) return Tween::Rotate(Self(), Euler(entry.endRotation), Duration);
    // Blending the angles keeps full turns: 0 to 360 spins once round, whereas as orientations the
    // two ends are the same.
    return Tween::Value(Self(), entry.startRotation, entry.endRotation, Duration, turnTo);
}
