#pragma once

#include <optional>
#include <vector>

#include "engine/animation/machine.h"

namespace engine {

// Plays one layer of a machine: its current state, over the states that are still fading out.
class LayerPlayer {
public:
    using State = AnimationMachine::State;

    float weight = 1.0f;

    LayerPlayer(const AnimationMachine& machine, const AnimationMachine::Layer& layer)
        : machine_(&machine), layer_(&layer) {}

    bool Started() const { return !playing_.empty(); }
    const AnimationMachine::Layer& Layer() const { return *layer_; }
    const State& Current() const { return Started() ? *playing_.back().state : layer_->states[layer_->start]; }

    // Cross-fades to a state, over the states' own time unless `fade` is given.
    void Enter(int state, std::optional<float> fade, float loopPhase, const AnimationParameters& parameters);
    const AnimationMachine::Transition* DueTransition(const AnimationParameters& parameters) const;

    // Blends anew for the parameters' present values.
    void Weigh(const AnimationParameters& parameters);
    // Until the current state's next event or timed transition.
    float SecondsToNextMark() const;
    // Adds the events that the current state passes to `events`; a state that was left raises none.
    void Advance(float seconds, std::vector<const ClipEvent*>& events);

    Vec3 Velocity() const { return playing_.back().mix.Velocity(); }
    // Lays this layer over `pose`.
    void Apply(const AnimationParameters& parameters, Pose& pose);

private:
    struct Playing {
        const State* state = nullptr;
        float fade = 0.0f;
        float age = 0.0f;    // seconds since it was entered
        double phase = 0.0;  // cycles played
        float speed = 1.0f;
        ClipMix mix;

        float Share() const { return age >= fade ? 1.0f : glm::smoothstep(0.0f, fade, age); }
        float CyclesPerSecond() const { return speed * mix.CyclesPerSecond(); }
        void Weigh(const AnimationParameters& parameters);
    };

    void PoseState(const Playing& playing, const AnimationParameters& parameters, const Pose& below, Pose& pose);

    const AnimationMachine* machine_;
    const AnimationMachine::Layer* layer_;
    std::vector<Playing> playing_;  // the current state is last
    Pose own_;                      // kept between frames to spare allocations, like the next two
    Pose blended_;
    Pose incoming_;
};

}  // namespace engine
