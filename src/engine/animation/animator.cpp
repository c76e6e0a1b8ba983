/*
 * Carries state machine layers through game time and writes the blended pose to scene objects.
 * AdvanceAll reaches the enabled animators through a shared roster. An advance alternates between
 * taking due transitions, playing a step that ends just past the nearest event or timed
 * transition, and raising the events passed, until its seconds are used up. Layers, transitions
 * and callers share one set of parameters. A layer must be started before it is played or posed,
 * which OnEnable and Advance both see to.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/roster.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A step goes this far past an event or a timed transition, so that rounding cannot stop it short.
constexpr float kPastTheMark = 1e-5f;
// Ends a ring of transitions whose conditions all hold.
constexpr int kMostTransitionsAtOnce = 4;

RunStatic<Roster<Animator>> liveAnimators;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimationMachine> machine)
    : machine_(std::move(machine)), parameters_(machine_->parameters), restPose_(machine_->skeleton.RestPose()) {
    // The players keep pointers into the machine, so machine_ has to live as long as they do.
    for (const AnimationMachine::Layer& layer : machine_->layers) layers_.emplace_back(*machine_, layer);
}

// A model that appears late in a frame must not be drawn in its rest pose.
void Animator::OnEnable() {
    liveAnimators->Add(this);
    // When a callback of a running advance enables the component again, that advance poses the
    // bones as it ends.
    if (advancing_) return;
    StartLayers();
    PoseBones();
}

void Animator::OnDisable() { liveAnimators->Remove(this); }

void Animator::AdvanceAll() {
    liveAnimators->ForEach([](Animator& animator) { animator.Advance(Time::Delta()); });
}

int Animator::FindParameter(std::string_view name) const {
    const int parameter = parameters_.Find(name);
    if (parameter == AnimationParameters::kNone) Log::Warning("{} has no animation parameter {}", Self().Path(), name);
    return parameter;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int parameter = FindParameter(name);
    if (parameter != AnimationParameters::kNone) parameters_.Set(parameter, value);
}

float Animator::Float(std::string_view name) const {
    const int parameter = FindParameter(name);
    return parameter == AnimationParameters::kNone ? 0.0f : parameters_.Value(parameter);
}

void Animator::Play(std::string_view state, int layer) {
    // A layer index out of range throws here, while an unknown state is just logged.
    LayerPlayer& player = layers_.at(layer);
    if (const std::optional<int> found = player.Layer().Find(state)) return Enter(player, *found);
    Log::Warning("{} has no animation state {}", Self().Path(), state);
}

void Animator::Enter(LayerPlayer& layer, int state, std::optional<float> fade) {
    // The old state's behaviours hear of the exit while it is still current, and the new state's
    // are told once it has replaced it. The first entry has no state to leave.
    if (layer.Started()) {
        for (const auto& behaviour : layer.Current().behaviours) behaviour->OnStateExit(*this);
    }
    layer.Enter(state, fade, loopPhase, parameters_);
    for (const auto& behaviour : layer.Current().behaviours) behaviour->OnStateEnter(*this);
}

void Animator::StartLayers() {
    for (LayerPlayer& layer : layers_) {
        if (!layer.Started()) Enter(layer, layer.Layer().start);
    }
}

void Animator::Advance(float seconds) {
    secondsLeft_ += seconds;
    // A nested call finds the flag set and returns, having only added its seconds. The outer loop
    // reads secondsLeft_ anew in each round and so plays them too.
    if (std::exchange(advancing_, true)) return;
    StartLayers();
    for (;;) {
        for (int taken = 0; taken < kMostTransitionsAtOnce && TakeTransitions();) ++taken;
        // Tested after the transitions, so a paused animator or an empty frame still reacts to its
        // parameters. It also keeps PlayToNextMark from dividing by a speed of 0; time left over
        // by a pause is dropped below.
        if (secondsLeft_ <= 0.0f || speed <= 0.0f) break;
        PlayToNextMark();
        RaiseEvents();
    }
    secondsLeft_ = 0.0f;
    advancing_ = false;
    PoseBones();
}

// Every layer chooses before any of them changes the parameters.
bool Animator::TakeTransitions() {
    std::vector<std::pair<LayerPlayer*, const AnimationMachine::Transition*>> due;
    for (LayerPlayer& layer : layers_) {
        if (const auto* transition = layer.DueTransition(parameters_)) due.emplace_back(&layer, transition);
    }
    for (const auto& [layer, transition] : due) {
        for (const AnimationMachine::Condition& condition : transition->conditions) {
            // Just triggers are spent. A condition on another parameter may hold again in the next
            // state, hence the limit on rounds in Advance.
            if (parameters_.IsTrigger(condition.parameter)) parameters_.Set(condition.parameter, 0.0f);
        }
        Enter(*layer, transition->to, transition->fade);
    }
    return !due.empty();
}

void Animator::PlayToNextMark() {
    // Steps are in animation seconds, secondsLeft_ in game seconds. With speed 2 and 0.1 left, 0.2
    // is wanted; an event 0.05 ahead cuts the step to about 0.05 and leaves about 0.075 for the
    // next round.
    const float wanted = secondsLeft_ * speed;
    float step = wanted;
    for (LayerPlayer& layer : layers_) {
        // Weighing comes first because the distance to a mark depends on the state's speed and
        // clip mix. The nearest mark of all layers sets the step they share.
        layer.Weigh(parameters_);
        step = std::min(step, layer.SecondsToNextMark() + kPastTheMark);
    }
    secondsLeft_ = (wanted - step) / speed;
    parameters_.Ease(step);
    for (LayerPlayer& layer : layers_) layer.Advance(step, events_);
    // The first layer alone moves the object; its velocity is in the object's own axes.
    if (rootMotion) Self().SetPosition(Self().ToWorld(layers_.front().Velocity() * step));
}

void Animator::RaiseEvents() {
    if (events_.empty()) return;
    // Listeners that look at bone positions must find those of the event's moment, not of the last
    // drawn frame.
    PoseBones();
    // A nested Advance returns early, so the list cannot grow while it is being walked.
    for (const ClipEvent* event : events_) {
        Self().Each<ClipEventListener>([&](ClipEventListener& listener) { listener.OnClipEvent(event->name); });
    }
    events_.clear();
}

void Animator::PoseBones() {
    // Bones are looked up at the first pose and kept, so an object added later under a missing
    // bone's name is not picked up.
    if (bones_.empty()) {
        for (const Skeleton::Bone& bone : machine_->skeleton.bones) bones_.push_back(Self().FindDescendant(bone.name));
    }
    // Starting from rest keeps the last frame's layers and adjustments from piling up.
    pose_ = restPose_;
    for (LayerPlayer& layer : layers_) layer.Apply(parameters_, pose_);
    Self().Each<PoseAdjuster>([&](PoseAdjuster& adjuster) { adjuster.AdjustPose(machine_->skeleton, pose_); });
    for (size_t index = 0; index < bones_.size(); ++index) {
        Object* bone = bones_[index].Get();
        if (!bone) continue;
        bone->SetLocalPosition(pose_[index].position);
        bone->SetLocalRotation(pose_[index].rotation);
    }
}

std::vector<Handle<Object>> AddBones(Object& root, const Skeleton& skeleton) {
    const Pose rest = skeleton.RestPose();
    std::vector<Handle<Object>> objects;
    for (const Skeleton::Bone& bone : skeleton.bones) {
        // Parents must stand before their children in the skeleton, or this index would reach past
        // the objects made so far.
        Object& parent = bone.parent == Skeleton::kNoBone ? root : *objects[bone.parent];
        objects.emplace_back(parent.AddChild(bone.name, rest[objects.size()].position));
    }
    return objects;
}

}  // namespace engine
