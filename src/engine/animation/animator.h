#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/layer_player.h"
#include "engine/scene/component.h"

namespace engine {

// Implemented by components beside an Animator that want its clips' events.
class ClipEventListener {
public:
    virtual ~ClipEventListener() = default;

    virtual void OnClipEvent(std::string_view name) = 0;
};

// Implemented by components beside an Animator that bend its pose to the scene, before the bones take it.
// It may be asked more than once in a frame.
class PoseAdjuster {
public:
    virtual ~PoseAdjuster() = default;

    virtual void AdjustPose(const Skeleton& skeleton, Pose& pose) = 0;
};

// Runs a state machine on game time and poses the objects beneath it that are named after its bones.
//
// However long the frame, each event of a layer's current state is raised once, in order, with the
// bones posed for its moment. A state that has been left raises no more events while it fades out.
// An unknown parameter or state is logged and ignored.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimationMachine> machine);

    float speed = 1.0f;
    // Whether the object travels as its clips do; otherwise they play on the spot.
    bool rootMotion = false;
    // Where in their cycle looping states begin, so that a group does not move in step.
    float loopPhase = 0.0f;

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    // A trigger stays set until a transition uses it; every layer may use it at that moment.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float Float(std::string_view name) const;
    int Int(std::string_view name) const { return static_cast<int>(Float(name)); }
    bool Bool(std::string_view name) const { return Float(name) != 0.0f; }

    // Enters the state at once and from its start; the pose follows over the state's fade.
    void Play(std::string_view state, int layer = 0);
    const std::string& StateName(int layer = 0) const { return layers_.at(layer).Current().name; }
    float LayerWeight(int layer) const { return layers_.at(layer).weight; }
    void SetLayerWeight(int layer, float weight) { layers_.at(layer).weight = weight; }

    // Plays on by hand. From an event or a state behaviour, it lengthens the advance that is under way.
    void Advance(float seconds);
    // The engine's call, once a frame.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int FindParameter(std::string_view name) const;
    void Enter(LayerPlayer& layer, int state, std::optional<float> fade = {});
    void StartLayers();
    bool TakeTransitions();
    void PlayToNextMark();
    void RaiseEvents();
    void PoseBones();

    std::shared_ptr<const AnimationMachine> machine_;
    AnimationParameters parameters_;
    std::vector<LayerPlayer> layers_;
    std::vector<Handle<Object>> bones_;
    Pose restPose_;
    Pose pose_;
    std::vector<const ClipEvent*> events_;
    float secondsLeft_ = 0.0f;
    bool advancing_ = false;
};

// Creates a skeleton's bones under `root`, in their rest pose, and returns them in the skeleton's order.
std::vector<Handle<Object>> AddBones(Object& root, const Skeleton& skeleton);

}  // namespace engine
