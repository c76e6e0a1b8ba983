/*
 * Advances one step at a time in OnLateFrame: time goes through the step's curve, the subclass
 * shows the result, and EndStep moves on by one in the playing direction. When the steps run out,
 * RunOut chooses between turning round, starting over and finishing. Play, Stop and ResetTween
 * share the step index, the step time and the end action. A reset drops that action, so a play cut
 * short by Stop never calls it.
 */
#include "kit/tweeners/tweener.h"

void TweenerBase::Play(std::function<void()> onEnd, bool backwards, TweenLoopTypes loop, float duration) {
    ResetTween(false);
    isPlaying = StepCount() > 0;
    reversed = backwards;
    loopType = loop;
    if (reversed) tweenDataIndex = StepCount() - 1;
    onTweenEndAction = std::move(onEnd);
    if (duration == kKeepDurations) return;
    // Overwrites the authored durations, also for later plays: 3 seconds over two steps leaves 1.5
    // in each.
    for (int step = 0; step < StepCount(); ++step) Step(step).duration = duration / static_cast<float>(StepCount());
}

void TweenerBase::Stop() {
    ResetTween(true);
    isPlaying = reversed = false;
}

void TweenerBase::ResetTween(bool resetInterpolation) {
    tweenDataIndex = 0;
    tweenTime = 0.0f;
    onTweenEndAction = nullptr;
    if (resetInterpolation && StepCount() > 0) ShowStep(0, 0.0f);
}

void TweenerBase::InterpolateToTarget() {
    if (StepCount() > 0) ShowStep(StepCount() - 1, 1.0f);
    isPlaying = false;
}

void TweenerBase::PlayIf(TweenPlayTypes moment) {
    if (playType != moment) return;
    ResetTween(true);
    Play({}, reversed, loopType, kKeepDurations);
}

void TweenerBase::OnLateFrame() {
    if (!isPlaying) return;
    tweenTime += unscaled ? Time::RealDelta() : Time::Delta();
    const TweenData& step = Step(tweenDataIndex);
    const bool over = tweenTime >= step.duration;
    // A step without duration goes straight to the end of its curve, which avoids a division by
    // zero.
    const float progress = step.curve.Evaluate(step.duration > 0.0f ? tweenTime / step.duration : 1.0f);
    ShowStep(tweenDataIndex, reversed ? 1.0f - progress : progress);
    if (over) EndStep();
}

void TweenerBase::EndStep() {
    Step(tweenDataIndex).OnTweenEndAction.Raise();
    tweenTime = 0.0f;
    const int next = tweenDataIndex + (reversed ? -1 : 1);
    if (next < 0 || next >= StepCount()) return RunOut();
    tweenDataIndex = next;
}

void TweenerBase::RunOut() {
    switch (loopType) {
        case TweenLoopTypes::PingPong: return Play({}, !reversed, loopType, kKeepDurations);
        case TweenLoopTypes::Looping: return ResetTween(true);
        case TweenLoopTypes::None: isPlaying = false;
    }
    // Emptied before the call, so an action that starts a new play doesn't lose the new end
    // action.
    if (const auto action = std::exchange(onTweenEndAction, nullptr)) action();
}
