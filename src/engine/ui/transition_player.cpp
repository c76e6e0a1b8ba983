/*
 * Moves elements between poses over time and puts them back afterwards. Play rests whatever the
 * last play moved, picks the phase and shows its first moment; OnFrame then advances the clock and
 * ShowAt applies the motions, until Complete ends an intro or outro. Motions and Length depend on
 * phase_, so the order in which it changes matters throughout. Elements that have been moved stay
 * in posed_ with their resting values until Rest.
 */
#include "engine/ui/transition_player.h"

#include "engine/core/time.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

UiPose Between(const UiPose& from, const UiPose& to, float t) {
    // Easings that overshoot carry shift, scale and turn past their ends, while alpha is clamped
    // between its two.
    return {LerpUnclamped(from.shift, to.shift, t), LerpUnclamped(from.scale, to.scale, t),
            LerpUnclamped(from.degrees, to.degrees, t), Lerp(from.alpha, to.alpha, t)};
}

template <class T>
bool Drives(const UiMotion& motion, T UiPose::*part) {
    return motion.from.*part != UiPose{}.*part || motion.to.*part != UiPose{}.*part;
}

// A pose set over another element moves this one even when its own shift is zero.
bool Shifts(const UiMotion& motion) { return Drives(motion, &UiPose::shift) || motion.from.over || motion.to.over; }

// The pose with its shift counted from the element's resting place.
UiPose Resolved(UiPose pose, Object& element) {
    if (!pose.over) return pose;
    const UiRect& rect = UiRect::Of(element);
    const Vec2 target = UiRect::Of(*pose.over).WorldRect().Center();
    const Handle<Object> parent = element.Parent();
    const Vec2 inParent = parent ? Vec2(parent->ToLocal(Vec3(target, 0.0f))) : target;
    const Vec2 centreOffset = (Vec2(0.5f) - rect.Pivot()) * rect.Size() * Vec2(element.LocalScale());
    // The shift now applied is taken off, or the element would chase its own movement. With a
    // pivot at 0, a width of 100 and a scale of 1, an element resting at 0 has its centre at 50; a
    // target at 300 then adds 250.
    const Vec2 restingCentre = Vec2(element.LocalPosition()) - rect.Shift() + centreOffset;
    pose.shift += inParent - restingCentre;
    return pose;
}

}  // namespace

void TransitionPlayer::Complete() {
    if (phase_ != Phase::Intro && phase_ != Phase::Outro) return;
    if (IsLive()) ShowAt(Length());
    // The phase and action are cleared before anything outside runs, so an action may start
    // another play without having it overwritten. The loop starts before the action for the same
    // reason: a play from the action replaces it.
    const bool wasIntro = std::exchange(phase_, Phase::Idle) == Phase::Intro;
    const auto action = std::exchange(onComplete_, {});
    if (wasIntro && !loop.empty()) PlayLoop();
    if (action) action();
    if (wasIntro) OnIntroFinished.Raise();
}

void TransitionPlayer::OnEnable() {
    if (playOnEnable) PlayIntro();
}

void TransitionPlayer::OnFrame() {
    if (phase_ == Phase::Idle) return;
    elapsed_ += realTime ? Time::RealDelta() : Time::Delta();
    const float length = Length();
    if (phase_ != Phase::Loop) return elapsed_ >= length ? Complete() : ShowAt(elapsed_);
    // The remainder of a division by zero would not be a number.
    if (length == 0.0f) return;
    elapsed_ = std::fmod(elapsed_, loopBackAndForth ? 2.0f * length : length);
    // Folds the second half back: with a length of 0.5, an elapsed 0.7 shows 0.3. Without back and
    // forth, elapsed_ stays below the length and is shown as it is.
    ShowAt(length - std::abs(elapsed_ - length));
}

// An outro that is cut short still completes, or its object would come back with whatever hid it.
void TransitionPlayer::OnDisable() {
    Rest();
    SetLeaving(false);
    if (phase_ == Phase::Outro) Complete();
    phase_ = Phase::Idle;
    onComplete_ = {};
}

void TransitionPlayer::Play(Phase phase, std::function<void()> onComplete) {
    Rest();
    const bool turnsBack = reverses && (phase_ == Phase::Intro || phase_ == Phase::Outro) &&
                           (phase == Phase::Intro || phase == Phase::Outro) && phase != phase_;
    // Still the length of the old phase; after the assignment below, Length measures the new one.
    // An intro of 0.4 seconds cut at 0.1 makes an outro of 0.4 start at 0.3.
    const float before = std::min(elapsed_, Length());
    phase_ = phase;
    elapsed_ = turnsBack ? std::max(Length() - before, 0.0f) : 0.0f;
    onComplete_ = std::move(onComplete);
    // Active but not yet live: another component's OnEnable is asking, and this one's comes next.
    if (!Enabled() || !Self().IsActiveInHierarchy()) {
        Complete();
        // Completing an intro may have started the loop, which cannot run here.
        if (phase_ == Phase::Loop) phase_ = Phase::Idle;
        return;
    }
    SetLeaving(phase == Phase::Outro);
    ShowAt(elapsed_);
}

const std::vector<UiMotion>& TransitionPlayer::Motions() const {
    return phase_ == Phase::Intro ? intro : phase_ == Phase::Loop ? loop : outro;
}

float TransitionPlayer::Length() const {
    float length = 0.0f;
    for (const UiMotion& motion : Motions()) length = std::max(length, motion.delay + motion.seconds);
    return length;
}

// Motions still to come go first, the earliest last, so that an element waits in its first pose.
void TransitionPlayer::ShowAt(float seconds) {
    const std::vector<UiMotion>& motions = Motions();
    for (auto motion = motions.rbegin(); motion != motions.rend(); ++motion) {
        if (motion->delay > seconds) Show(*motion, seconds);
    }
    // Begun motions follow in list order and finished ones hold their last pose, so those that
    // drive the same part of an element must be listed by delay for the later to take over.
    for (const UiMotion& motion : motions) {
        if (motion.delay <= seconds) Show(motion, seconds);
    }
}

void TransitionPlayer::Show(const UiMotion& motion, float seconds) {
    if (!motion.target) return;
    Posed& posed = Enlist(*motion.target);
    // Carries this motion's parts alone, so applying it leaves those of other motions as they are.
    // The flags in posed add up instead, to tell Rest all that needs undoing.
    const Posed driven{posed.object,
                       posed.restScale,
                       posed.restRotation,
                       posed.restAlpha,
                       Shifts(motion),
                       Drives(motion, &UiPose::scale),
                       Drives(motion, &UiPose::degrees),
                       Drives(motion, &UiPose::alpha)};
    posed.shifted |= driven.shifted;
    posed.scaled |= driven.scaled;
    posed.turned |= driven.turned;
    posed.faded |= driven.faded;

    const float end = motion.delay + motion.seconds;
    // Also spares a begun motion of zero seconds a division by zero.
    const float t = seconds >= end ? 1.0f : InverseLerp(motion.delay, end, seconds);
    Apply(driven,
          Between(Resolved(motion.from, *posed.object), Resolved(motion.to, *posed.object), Eased(motion.ease, t)));
}

TransitionPlayer::Posed& TransitionPlayer::Enlist(Object& object) {
    // Resting values are read once, before the first move; read again later, they would record a
    // pose in mid-motion. The returned reference holds until another element is added.
    const auto found = std::ranges::find(posed_, Handle<Object>(object), &Posed::object);
    if (found != posed_.end()) return *found;
    const auto fade = object.Get<FadeGroup>();
    return posed_.emplace_back(Posed{object, object.LocalScale(), object.LocalRotation(), fade ? fade->alpha : 1.0f});
}

void TransitionPlayer::Apply(const Posed& posed, const UiPose& pose) {
    Object& object = *posed.object;
    if (posed.shifted) UiRect::Of(object).SetShift(pose.shift);
    if (posed.scaled) object.SetLocalScale(posed.restScale * pose.scale);
    if (posed.turned) object.SetLocalRotation(posed.restRotation * AngleAxis(pose.degrees, kForward));
    if (posed.faded) FadeGroup::Of(object).alpha = pose.alpha;
}

void TransitionPlayer::Rest() {
    // A default pose means no shift, a scale of 1 and no turn, which brings back the recorded
    // values. Objects destroyed meanwhile are skipped.
    for (const Posed& posed : std::exchange(posed_, {})) {
        if (posed.object) Apply(posed, {.alpha = posed.restAlpha});
    }
}

void TransitionPlayer::SetLeaving(bool leaving) {
    // Acts on a change alone, so an intro with no outro before it leaves catchesPointer as it was
    // set elsewhere.
    if (std::exchange(leaving_, leaving) != leaving) FadeGroup::Of(Self()).catchesPointer = !leaving;
}

}  // namespace engine
