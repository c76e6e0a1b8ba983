/*
 * Checks small props that live beside the court: animated ones that must not move in unison, and
 * two kinds that turn with or towards the camera. The animation test builds a whole machine from
 * inline text and reads time off a bone's position. The other one lets the match camera run and
 * compares directions with it.
 */
#include <set>

#include "engine/core/data_node.h"
#include "kit/camera/look_at_camera.h"
#include "kit/character/state_behaviours.h"
#include "match/decor/animator_random_start.h"
#include "match/decor/billboard.h"
#include "support/court_test.h"

namespace {

using PropsTest = CourtTest;

// Its one bone slides along x at a metre a second, so its place tells how far the clip has played.
Object& AddSlidingProp(const std::string& behaviours) {
    // The behaviours text is spliced into the state as a JSON list. "Skip" is resolved through the
    // table in the last argument, while "[]" leaves the state without behaviours.
    const auto machine =
        AnimationMachine::Read(DataNode::Parse(R"({"parameters": {}, "layers": [{"start": "Slide",
                            "states": {"Slide": {"play": "slide", "behaviours": )" +
                                                   behaviours + "}}}]}",
                                               "machine"),
                               DataNode::Parse(R"({"bones": [{"name": "Base", "at": [0, 0, 0]}]})", "skeleton"),
                               {DataNode::Parse(R"({"clips": {"slide": {"length": 20,
                             "keys": [{"t": 0, "Base.at": [0, 0, 0]}, {"t": 20, "Base.at": [20, 0, 0]}]}}})",
                                                "clips")},
                               {{"Skip", std::make_shared<ChangeThisPlease::RandomizeAnimatorOnEnter>()}});
    Object& prop = Object::Create("Prop");
    AddBones(prop, machine->skeleton);
    prop.Add<Animator>(machine);
    return prop;
}

TEST_F(PropsTest, IdenticalPropsStartOutOfStep) {
    std::vector<Handle<Object>> props;
    for (int pair = 0; pair < 4; ++pair) {
        // Half the props get their offset from a component and half from the state behaviour, so
        // both ways are compared with each other too.
        props.emplace_back(AddSlidingProp("[]"))->Add<AnimatorRandomStart>();
        props.emplace_back(AddSlidingProp(R"(["Skip"])"));
    }
    RunFrames(2);
    std::set<float> places;
    // A set drops duplicates, so two props at the same point of the clip would make it smaller
    // than eight.
    for (const auto& prop : props) places.insert(prop->FindDescendant("Base")->LocalPosition().x);
    EXPECT_EQ(places.size(), props.size());
}

TEST_F(PropsTest, ABillboardTurnsWithTheMatchCameraAndASignTurnsTowardsIt) {
    Object& billboard = Spawn<Billboard>().Self();
    billboard.SetRotation(AngleAxis(90.0f, kUp));
    const Object& sign = Spawn<LookAtCamera>().Self();
    RunSeconds(3.0f);
    const Object& camera = CameraManager::Instance()->mainCamera->Self();
    // Its starting turn of 90 degrees maps forward to right, and that turn is kept on top of the
    // camera's rotation.
    EXPECT_THAT(billboard.Forward(), IsNear(camera.Rotation() * kRight, 1e-2f));
    EXPECT_THAT(billboard.Up(), IsNear(camera.Up(), 1e-2f));
    // The sign stands at the origin, so the camera's position is also the direction to it.
    EXPECT_THAT(sign.Forward(), IsNear(Normalized(camera.Position()), 1e-2f));
}

}  // namespace
