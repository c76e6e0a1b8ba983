/*
 * Keeps the states of a layer in a list from the oldest still fading to the current one, runs
 * their clocks and blends their poses. Enter appends a state, and Advance drops those hidden
 * beneath one that has faded in fully. Weigh must precede SecondsToNextMark and Advance when
 * parameters have changed, since both go by the speeds and clip mixes it sets. Once entered, a
 * layer is never without a current state.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr size_t kMostFadingStates = 6;

// The first phase at or after `phase` at which the event happens.
double NextPhaseOf(const ClipEvent& event, const Clip& clip, double phase) {
    // An event at 0.25 seen from phase 1.5 comes next at 2.25; seen from 1.25 it is due at once.
    if (clip.loops) return event.phase + std::ceil(phase - event.phase);
    return event.phase >= phase ? event.phase : kNever;
}

}  // namespace

void LayerPlayer::Playing::Weigh(const AnimationParameters& parameters) {
    if (state->speedParameter != AnimationParameters::kNone) {
        // Negative speeds count as 0, so phases do not run backwards.
        speed = std::max(parameters.Value(state->speedParameter), 0.0f);
    }
    mix.Clear();
    state->motion.Weigh(parameters, 1.0f, 1.0f, mix);
}

void LayerPlayer::Enter(int state, std::optional<float> fade, float loopPhase, const AnimationParameters& parameters) {
    Playing next;
    next.state = &layer_->states[state];
    // An empty state has no motion of its own, so the state being left decides how long the layer
    // takes to let go. This must be read before the new state is appended.
    if (!fade && next.state->IsEmpty()) fade = Current().release;
    next.fade = fade.value_or(next.state->fade);
    next.Weigh(parameters);
    // One-shot clips start at phase 0, or they would skip their beginning.
    if (!next.mix.Empty() && next.mix.Lead().loops) next.phase = loopPhase;
    // Leaves room for six fading states and the current one; the oldest goes first.
    if (playing_.size() > kMostFadingStates) playing_.erase(playing_.begin());
    playing_.push_back(std::move(next));
}

const AnimationMachine::Transition* LayerPlayer::DueTransition(const AnimationParameters& parameters) const {
    const auto holds = [&](const AnimationMachine::Condition& condition) { return condition.Holds(parameters); };
    for (const AnimationMachine::Transition& transition : Current().transitions) {
        // The first match wins, so the order of transitions is their priority.
        if (playing_.back().age >= transition.after && std::ranges::all_of(transition.conditions, holds)) {
            return &transition;
        }
    }
    return nullptr;
}

void LayerPlayer::Weigh(const AnimationParameters& parameters) {
    for (Playing& playing : playing_) playing.Weigh(parameters);
}

float LayerPlayer::SecondsToNextMark() const {
    const Playing& current = playing_.back();
    double seconds = kNever;
    for (const AnimationMachine::Transition& transition : current.state->transitions) {
        // A time already reached is no mark: its transition waits on conditions, and counting it
        // would shrink the steps to nothing.
        if (transition.after > current.age) seconds = std::min<double>(seconds, transition.after - current.age);
    }
    const float rate = current.CyclesPerSecond();
    if (rate <= 0.0f) return static_cast<float>(seconds);
    const Clip& clip = current.mix.Lead();
    for (const ClipEvent& event : clip.events) {
        // An event 0.25 cycles ahead at 0.5 cycles per second is 0.5 seconds away.
        seconds = std::min(seconds, (NextPhaseOf(event, clip, current.phase) - current.phase) / rate);
    }
    return static_cast<float>(seconds);
}

void LayerPlayer::Advance(float seconds, std::vector<const ClipEvent*>& events) {
    const double from = playing_.back().phase;
    for (Playing& playing : playing_) {
        playing.age += seconds;
        playing.phase += static_cast<double>(seconds) * playing.CyclesPerSecond();
    }
    // Searched from the newest down: whatever lies under a state with a full share no longer
    // shows.
    for (size_t index = playing_.size() - 1; index > 0; --index) {
        if (playing_[index].Share() < 1.0f) continue;
        playing_.erase(playing_.begin(), playing_.begin() + static_cast<ptrdiff_t>(index));
        break;
    }
    const Playing& current = playing_.back();
    if (current.mix.Empty()) return;
    const Clip& clip = current.mix.Lead();
    for (const ClipEvent& event : clip.events) {
        // The step includes its start but not its end, so an event exactly on the border between
        // two steps is raised once, by the later one.
        if (NextPhaseOf(event, clip, from) < current.phase) events.push_back(&event);
    }
}

void LayerPlayer::Apply(const AnimationParameters& parameters, Pose& pose) {
    if (playing_.size() == 1 && playing_.front().mix.Empty()) return;
    // The oldest state is laid down in full whatever its share, as there is nothing older to fade
    // from.
    PoseState(playing_.front(), parameters, pose, blended_);
    for (size_t index = 1; index < playing_.size(); ++index) {
        // States are all posed over the layers below, not over one another. An empty state thus
        // equals the pose below, and fading to it lets the layer go gradually.
        PoseState(playing_[index], parameters, pose, incoming_);
        MixInto(blended_, incoming_, playing_[index].Share());
    }
    // `pose` had to stay unchanged until here, being the ground for the states above; swapping
    // spares a copy.
    pose.swap(blended_);
}

void LayerPlayer::PoseState(const Playing& playing, const AnimationParameters& parameters, const Pose& below,
                            Pose& pose) {
    pose = below;
    if (playing.mix.Empty()) return;
    if (layer_->mask.empty() && weight >= 1.0f) return playing.mix.Sample(playing.phase, pose);

    own_.resize(pose.size());
    playing.mix.Sample(playing.phase, own_);
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        const auto entry = layer_->mask.empty() ? AnimationMachine::MaskEntry{} : layer_->mask[bone];
        const float masked =
            entry.parameter == AnimationParameters::kNone ? entry.weight : parameters.Eased(entry.parameter);
        BonePose target = own_[bone];
        if (static_cast<int>(bone) == layer_->steadyBone) {
            const Skeleton& skeleton = machine_->skeleton;
            const Quat parent = skeleton.InModelSpace(pose, skeleton.bones[bone].parent).rotation;
            // The steady bone keeps the model-space rotation of its own clip, however the bones
            // above it were blended. Its parent must already be done in this loop, so parents come
            // first in the skeleton.
            target.rotation = glm::conjugate(parent) * skeleton.InModelSpace(own_, layer_->steadyBone).rotation;
        }
        const float share = weight * masked;
        if (share > 0.0f) pose[bone] = share >= 1.0f ? target : Mix(below[bone], target, share);
    }
}

}  // namespace engine
