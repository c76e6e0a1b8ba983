/*
 * Builds an AnimationMachine from its data nodes. Load gathers the machine's asset and the
 * skeleton and clip files beside it, then hands them to Read, which fills the skeleton, the
 * parameters and the clips before the layers, because layers turn the names of bones, parameters
 * and clips into indices and pointers. Within a layer the states come first for the same reason:
 * the start and the transitions refer to states by name. An unknown name ends in Fail on the node
 * where it stands.
 */
#include <algorithm>
#include <sstream>

#include "engine/animation/clip_library.h"
#include "engine/animation/machine.h"
#include "engine/core/data_node.h"

namespace engine {
namespace {

using Condition = AnimationMachine::Condition;
using Layer = AnimationMachine::Layer;
using State = AnimationMachine::State;

// Relies on Fail not returning: past it, `found` is dereferenced without another check. ReadState
// counts on the same.
template <typename Value>
Value Choose(const std::map<std::string, Value>& choices, const std::string& name, const DataNode& where) {
    const auto found = choices.find(name);
    if (found == choices.end()) where.Fail("has the unknown word \"" + name + "\"");
    return found->second;
}

// An absent list reads as an empty one, so callers can loop over optional lists without a test.
std::vector<DataNode> ItemsOf(const DataNode& data, const char* list) {
    return data.Has(list) ? data[list].Items() : std::vector<DataNode>{};
}

AnimationParameters ReadParameters(const DataNode& machine) {
    AnimationParameters parameters;
    if (!machine.Has("parameters")) return parameters;
    for (const DataNode& data : machine["parameters"].Members()) {
        const auto type = data["type"].AsEnum<AnimationParameters::Type>({"float", "int", "bool", "trigger"});
        // Declaring appends, so a parameter's index is its place in this order. The default easing
        // of 0 makes blends read the raw value at once.
        parameters.Declare(data.Key(), type, data.Get("value", 0.0f), data.Get("easing", 0.0f));
    }
    return parameters;
}

// Searches the states read so far, so it may be called only once the layer has all of them.
int ReadState(const Layer& layer, const DataNode& name) {
    const std::optional<int> state = layer.Find(name.As<std::string>());
    if (!state) name.Fail("names no state of the layer");
    return *state;
}

// Weighing a line searches it for the neighbours of a value and divides by the gap between them.
// That needs sorted points, no two at the same place, and at least one point; a single point is
// enough.
void SortLine(Motion::Line& line, const DataNode& where) {
    std::ranges::sort(line, {}, &Motion::Point::at);
    if (line.empty() || std::ranges::adjacent_find(line, {}, &Motion::Point::at) != line.end()) {
        where.Fail("needs distinct points on each axis");
    }
}

// Holds references only and looks names up in a machine that is still being built: its skeleton
// and parameters must be complete before Read is called, while its layers may still grow.
class LayerReader {
public:
    LayerReader(const AnimationMachine& machine, const ClipLibrary& clips,
                const AnimationMachine::Behaviours& behaviours)
        : machine_(machine), clips_(clips), behaviours_(behaviours) {}

    Layer Read(const DataNode& data) const {
        Layer layer;
        for (const DataNode& state : data["states"].Members()) layer.states.push_back(MakeState(state));
        layer.start = ReadState(layer, data["start"]);
        for (const DataNode& transition : ItemsOf(data, "transitions")) AddTransition(transition, layer);
        if (data.Has("mask")) layer.mask = ReadMask(data["mask"]);
        if (data.Has("steady")) layer.steadyBone = Bone(data["steady"].As<std::string>(), data["steady"]);
        return layer;
    }

private:
    int Parameter(const std::string& name, const DataNode& where) const {
        const int parameter = machine_.parameters.Find(name);
        if (parameter == AnimationParameters::kNone) where.Fail("names no parameter");
        return parameter;
    }

    int Parameter(const DataNode& name) const { return Parameter(name.As<std::string>(), name); }

    int Bone(const std::string& name, const DataNode& where) const {
        const int bone = machine_.skeleton.Find(name);
        if (bone == Skeleton::kNoBone) where.Fail("names no bone");
        return bone;
    }

    // Leaves the transitions empty, since they may lead to states that are not read yet;
    // AddTransition fills them in afterwards.
    State MakeState(const DataNode& data) const {
        State state;
        state.name = data.Key();
        if (data.Has("play")) state.motion = ReadMotion(data["play"]);
        state.fade = data.Get("fade", 0.0f);
        if (data.Has("release")) state.release = data["release"].As<float>();
        if (data.Has("speed")) state.speedParameter = Parameter(data["speed"]);
        for (const DataNode& behaviour : ItemsOf(data, "behaviours")) {
            state.behaviours.push_back(Choose(behaviours_, behaviour.As<std::string>(), behaviour));
        }
        return state;
    }

    // A plain string names a clip. Otherwise `blend` tells the kind: a single parameter name for a
    // line, a pair of them for travel. Each point's motion is read through here again, so blends
    // can nest.
    Motion ReadMotion(const DataNode& data) const {
        if (!data.IsString()) return data["blend"].IsString() ? ReadLineBlend(data) : ReadTravelBlend(data);
        Motion motion;
        motion.clip = clips_.Find(data.As<std::string>());
        if (!motion.clip) data.Fail("names no clip");
        return motion;
    }

    Motion ReadLineBlend(const DataNode& data) const {
        Motion motion;
        motion.xParameter = Parameter(data["blend"]);
        for (const DataNode& point : data["points"].Items()) {
            motion.xLine.push_back({point.Items(2)[0].As<float>(), ReadMotion(point.Items(2)[1])});
        }
        SortLine(motion.xLine, data["points"]);
        return motion;
    }

    Motion ReadTravelBlend(const DataNode& data) const {
        Motion motion;
        motion.xParameter = Parameter(data["blend"].Items(2)[0]);
        motion.yParameter = Parameter(data["blend"].Items(2)[1]);
        for (const DataNode& point : data["points"].Items()) {
            const std::vector<DataNode> fields = point.Items(3);
            const Vec2 at(fields[0].As<float>(), fields[1].As<float>());
            // A point at (0, 0) passes both tests below and goes into both lines, so one motion
            // serves as the centre of each axis. A point at (2, 0) goes into the x line only, one
            // at (0, 3) into the y line only.
            if (at.x != 0.0f && at.y != 0.0f) point.Fail("must lie on an axis");
            if (at.y == 0.0f) motion.xLine.push_back({at.x, ReadMotion(fields[2])});
            if (at.x == 0.0f) motion.yLine.push_back({at.y, ReadMotion(fields[2])});
        }
        // Both axes need a point. With an empty y line, Motion::Weigh would take the motion for a
        // blend on x alone.
        SortLine(motion.xLine, data["points"]);
        SortLine(motion.yLine, data["points"]);
        return motion;
    }

    // "Name" for a trigger or a true bool, else "Name == 8", with one of == != < >.
    Condition ReadCondition(const DataNode& data) const {
        using Test = Condition::Test;
        const std::map<std::string, Test> tests{
            {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
        std::istringstream words(data.As<std::string>());
        std::string name;
        std::string test;
        words >> name >> test;
        Condition condition{.parameter = Parameter(name, data)};
        // A lone name keeps the default test, not equal to 0, which a bool or trigger at 1 passes.
        if (test.empty()) return condition;
        condition.test = Choose(tests, test, data);
        if (!(words >> condition.value)) data.Fail("needs a number to compare with");
        return condition;
    }

    // Copies one authored transition into each state that it can leave. Copies are appended, and a
    // state takes the first that applies, so of two transitions from the same state the one added
    // earlier wins.
    void AddTransition(const DataNode& data, Layer& layer) const {
        AnimationMachine::Transition transition;
        transition.to = ReadState(layer, data["to"]);
        transition.after = data.Get("after", 0.0f);
        if (data.Has("fade")) transition.fade = data["fade"].As<float>();
        for (const DataNode& condition : ItemsOf(data, "when"))
            transition.conditions.push_back(ReadCondition(condition));
        // With neither, nothing would hold the transition back and its state would be left as soon
        // as it was entered.
        if (transition.conditions.empty() && transition.after <= 0.0f) data.Fail("needs \"when\" or \"after\"");

        for (const DataNode& from : ItemsOf(data, "from")) {
            layer.states[ReadState(layer, from)].transitions.push_back(transition);
        }
        if (data.Has("from")) return;
        // Only a trigger restarts a state from anywhere: a lasting condition would do so every frame.
        const auto isTrigger = [&](const Condition& condition) {
            return machine_.parameters.IsTrigger(condition.parameter);
        };
        const bool restarts = std::ranges::any_of(transition.conditions, isTrigger);
        // With states A, B and C, a transition to B on a bool goes to A and C; on a trigger, B
        // gets it as well and can restart itself.
        for (State& state : layer.states) {
            if (restarts || &state != &layer.states[transition.to]) state.transitions.push_back(transition);
        }
    }

    // A bone that is not named takes its parent's entry.
    std::vector<AnimationMachine::MaskEntry> ReadMask(const DataNode& data) const {
        // Checks the names only. The loop below walks the skeleton's bones, so it would pass over
        // a misspelt entry without a word.
        for (const DataNode& entry : data.Members()) Bone(entry.Key(), entry);
        std::vector<AnimationMachine::MaskEntry> mask;
        // Parents must come before their children in the skeleton, because a child copies an entry
        // of `mask` that has to exist already. A root that is not named gets weight 0: naming just
        // a chest with 1 gives 1 to it and the bones under it, and 0 to the rest.
        for (const Skeleton::Bone& bone : machine_.skeleton.bones) {
            if (!data.Has(bone.name)) {
                mask.push_back(bone.parent == Skeleton::kNoBone ? AnimationMachine::MaskEntry{0.0f}
                                                                : mask[bone.parent]);
            } else if (data[bone.name].IsString()) {
                mask.push_back({.parameter = Parameter(data[bone.name])});
            } else {
                mask.push_back({.weight = data[bone.name].As<float>()});
            }
        }
        return mask;
    }

    const AnimationMachine& machine_;
    const ClipLibrary& clips_;
    const AnimationMachine::Behaviours& behaviours_;
};

}  // namespace

std::shared_ptr<const AnimationMachine> AnimationMachine::Load(const std::string& path, const Behaviours& behaviours) {
    // Keeps the slash: "a/b/c" gives "a/b/". Without a slash, rfind returns npos, adding 1 wraps
    // round to 0, and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const DataNode machine = DataNode::LoadAsset(path);
    std::vector<DataNode> clipFiles;
    for (const DataNode& file : machine["clips"].Items())
        clipFiles.push_back(DataNode::LoadAsset(folder + file.As<std::string>()));
    return Read(machine, DataNode::LoadAsset(folder + machine["skeleton"].As<std::string>()), clipFiles, behaviours);
}

std::shared_ptr<const AnimationMachine> AnimationMachine::Read(const DataNode& data, const DataNode& skeleton,
                                                               const std::vector<DataNode>& clipFiles,
                                                               const Behaviours& behaviours) {
    auto machine = std::make_shared<AnimationMachine>();
    machine->skeleton = Skeleton::Read(skeleton);
    machine->parameters = ReadParameters(data);
    ClipLibrary clips(machine->skeleton);
    for (const DataNode& file : clipFiles) clips.Read(file);
    // Made after the skeleton, parameters and clips are filled, as its lookups need them. The
    // library ends with this call, but motions share ownership of the clips they use.
    const LayerReader reader(*machine, clips, behaviours);
    for (const DataNode& layer : data["layers"].Items()) machine->layers.push_back(reader.Read(layer));
    if (machine->layers.empty()) data["layers"].Fail("needs a layer");
    return machine;
}

}  // namespace engine
