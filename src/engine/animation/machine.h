#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

// A state machine as authored, shared by every animator that runs it. The format is described in docs/content.md.
struct AnimationMachine {
    using Behaviours = std::map<std::string, std::shared_ptr<const StateBehaviour>>;

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        int parameter = AnimationParameters::kNone;
        Test test = Test::NotEqual;
        float value = 0.0f;

        bool Holds(const AnimationParameters& parameters) const;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        float after = 0.0f;  // seconds that the state must have played
        std::optional<float> fade;
    };

    struct State {
        std::string name;
        Motion motion;                 // without one, the layers below show through
        float fade = 0.0f;             // seconds of the cross-fade into this state
        std::optional<float> release;  // seconds of the cross-fade out of it into a state without a motion
        int speedParameter = AnimationParameters::kNone;
        std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
        std::vector<Transition> transitions;  // the first that applies is taken

        bool IsEmpty() const { return !motion.clip && motion.xLine.empty(); }
    };

    // How much of a bone a layer controls.
    struct MaskEntry {
        float weight = 1.0f;
        int parameter = AnimationParameters::kNone;  // read in place of the weight
    };

    struct Layer {
        std::vector<State> states;
        int start = 0;
        std::vector<MaskEntry> mask;  // by bone; empty for the whole body
        // Keeps the direction the layer gives it in model space, however the layers below turn its parent.
        int steadyBone = Skeleton::kNoBone;

        std::optional<int> Find(std::string_view state) const;
    };

    Skeleton skeleton;
    AnimationParameters parameters;
    std::vector<Layer> layers;

    // Reads the machine at an asset path, with the skeleton and clip files that it names beside it.
    static std::shared_ptr<const AnimationMachine> Load(const std::string& path, const Behaviours& behaviours = {});
    static std::shared_ptr<const AnimationMachine> Read(const DataNode& machine, const DataNode& skeleton,
                                                        const std::vector<DataNode>& clipFiles,
                                                        const Behaviours& behaviours = {});
};

}  // namespace engine
