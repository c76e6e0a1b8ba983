/*
 * Tests the animator on a two-bone model with a small machine written as JSON, in which most
 * numbers are chosen so that results can be worked out by hand. The fixture reads the machine,
 * builds the bones and puts a listener and the animator on the same object. Tests then set
 * parameters or play states, advance time by frames or directly, and read the events heard, the
 * state notes and the bone positions.
 */
#include "engine/animation/animator.h"

#include "engine/core/data_node.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Top rests one unit above Base, so its height shows the movement of both bones.
constexpr const char* kSkeleton = R"({"bones": [{"name": "Base", "at": [0, 0, 0]},
    {"name": "Top", "parent": "Base", "at": [0, 1, 0]}]})";

// Swing carries Base evenly from x 0 to 2, so its "hit" at half time belongs to x = 1. East and
// north have a velocity equal to their position, which lets one blend weight be read from both the
// pose and the travel.
constexpr const char* kClips = R"({"clips": {
    "rest": {"length": 1, "loop": true},
    "tick": {"length": 0.1, "loop": true, "events": [[0, "tick"]]},
    "swing": {"length": 0.2, "events": [[0, "begin"], [0.1, "hit"], [0.2, "end"]],
              "keys": [{"t": 0, "Base.at": [0, 0, 0]}, {"t": 0.2, "Base.at": [2, 0, 0]}]},
    "turned": {"length": 1, "keys": [{"t": 0, "Base": [0, 90, 0]}]},
    "east": {"length": 1, "loop": true, "velocity": [2, 0, 0], "keys": [{"t": 0, "Base.at": [2, 0, 0]}]},
    "north": {"length": 1, "loop": true, "velocity": [0, 0, 4], "keys": [{"t": 0, "Base.at": [0, 0, 4]}]},
    "raised": {"length": 1, "keys": [{"t": 0, "Base.at": [0, 8, 0], "Top.at": [0, 4, 0]}]}}})";

// Swing is left after 0.21 s, just past its length of 0.2, so that "end" is raised first. The
// transition to Tick names no source and applies from any state. In the upper layer, Base follows
// the parameter Legs, while Top is taken in full.
constexpr const char* kMachine = R"({
    "parameters": {"X": {"type": "float"}, "Z": {"type": "float"}, "Legs": {"type": "float"},
                   "Mode": {"type": "int"}, "Go": {"type": "trigger"}},
    "layers": [
      {"start": "Rest",
       "states": {"Rest": {"play": "rest", "behaviours": ["Note"]}, "Tick": {"play": "tick"}, "Turned": {"play": "turned"},
                  "Swing": {"play": "swing", "behaviours": ["Note"]}, "Slow": {"play": "swing", "fade": 1},
                  "Line": {"play": {"blend": "X", "points": [[0, "rest"], [2, "east"]]}},
                  "Travel": {"play": {"blend": ["X", "Z"], "points": [[0, 0, "rest"], [2, 0, "east"], [0, 4, "north"]]}}},
       "transitions": [{"from": ["Rest"], "to": "Swing", "when": ["Go"]},
                       {"from": ["Swing"], "to": "Rest", "after": 0.21},
                       {"to": "Tick", "when": ["Mode == 8"]}]},
      {"start": "Empty", "mask": {"Base": "Legs", "Top": 1}, "steady": "Top",
       "states": {"Empty": {}, "Raised": {"play": "raised", "release": 1}}}]})";

// The name is recorded before react runs, so an event counts even if its handler redirects or
// destroys the animator.
struct Listener : Component, ClipEventListener {
    std::vector<std::string> heard;
    std::function<void(std::string_view)> react;

    void OnClipEvent(std::string_view name) override {
        heard.emplace_back(name);
        if (react) react(name);
    }
};

// The callbacks are const, so the list has to be mutable. One instance serves both Rest and Swing,
// which puts their entries and exits into a single order.
struct Note : StateBehaviour {
    mutable std::vector<std::string> notes;

    void OnStateEnter(Animator& animator) const override { notes.push_back("+" + animator.StateName()); }
    void OnStateExit(Animator& animator) const override { notes.push_back("-" + animator.StateName()); }
};

class AnimatorTest : public EngineTest {
protected:
    // The bones come in the order of the skeleton: 0 is Base and 1 is Top.
    AnimatorTest() {
        const auto machine = ReadMachine(kMachine);
        Object& model = Object::Create("Model");
        bones = AddBones(model, machine->skeleton);
        listener = model.Add<Listener>();
        animator = model.Add<Animator>(machine);
    }

    std::shared_ptr<const AnimationMachine> ReadMachine(const std::string& text) const {
        return AnimationMachine::Read(DataNode::Parse(text, "machine"), DataNode::Parse(kSkeleton, "skeleton"),
                                      {DataNode::Parse(kClips, "clips")}, {{"Note", note}});
    }

    std::shared_ptr<Note> note = std::make_shared<Note>();
    std::vector<Handle<Object>> bones;
    Handle<Listener> listener;
    Handle<Animator> animator;
};

TEST_F(AnimatorTest, EventsFireOnceInOrderAtAnyFrameLengthAndTimeScale) {
    for (const auto& [frame, scale] :
         {std::pair{kFrame, 1.0f}, {0.1f, 1.0f}, {0.25f, 1.0f}, {kFrame, 0.03f}, {0.2f, 9.0f}}) {
        listener->heard.clear();
        Time::SetScale(scale);
        animator->SetTrigger("Go");
        // Runs a little over half a second of scaled time. Frames of 0.25 s give 2 + 1 = 3; frames
        // of 0.2 s at scale 9 give a single one of 1.8 s, which has to hold the whole swing and
        // the return to Rest.
        RunFrames(static_cast<int>(0.5f / (frame * scale)) + 1, frame);
        EXPECT_THAT(listener->heard, ElementsAre("begin", "hit", "end")) << frame << " s at " << scale;
        EXPECT_EQ(animator->StateName(), "Rest");
    }
}

TEST_F(AnimatorTest, ALongFrameRaisesEveryLapAndPosesEachEventsMoment) {
    animator->SetInt("Mode", 8);
    RunFrames(3, 0.25f);
    // Three frames make 0.75 s, and a lap takes 0.1 s with its event at the start: 0, 0.1 and so
    // on to 0.7 are eight events.
    EXPECT_EQ(listener->heard.size(), 8u);

    Vec3 atHit;
    listener->react = [&](std::string_view name) { atHit = name == "hit" ? bones[0]->Position() : atHit; };
    // Without this, the transition from any state would pull the animator back to Tick.
    animator->SetInt("Mode", 0);
    animator->Play("Swing");
    // One frame covers the entire swing, yet the handler must see Base where it is at 0.1 s and
    // not at the frame's end.
    RunFrames(1, 0.25f);
    EXPECT_THAT(atHit, IsNear(Vec3(1, 0, 0), 0.01f));
}

TEST_F(AnimatorTest, InACrossFadeOnlyTheEnteredStateRaisesEvents) {
    animator->Play("Swing");
    animator->Advance(0.05f);
    animator->Play("Slow");
    animator->Advance(2.0f);
    // The first "begin" comes from Swing. If the state being left still raised events, its "hit"
    // and "end" would be heard as well.
    EXPECT_THAT(listener->heard, ElementsAre("begin", "begin", "hit", "end"));
}

TEST_F(AnimatorTest, ACrossFadeMovesThePoseGraduallyEvenWhenInterrupted) {
    animator->Play("Slow");
    animator->Advance(0.5f);
    // After 0.5 s the clip holds its end at x = 2 and the fade of one second is half done, which
    // gives 1.
    EXPECT_NEAR(bones[0]->Position().x, 1.0f, 0.01f);
    animator->Play("Slow");
    animator->Advance(0.001f);
    // The new fade must start from the blended pose; starting from either clip's own pose would
    // make Base jump.
    EXPECT_NEAR(bones[0]->Position().x, 1.0f, 0.01f);
}

// The frames are long enough to hold several events, so each reaction has to take effect before
// the next event of the same frame. The list is not cleared in between: "hit" is added on
// resuming, and "end" is dropped because the handler has moved to Rest.
TEST_F(AnimatorTest, AnEventHandlerMayFreezeRedirectOrDestroyTheAnimator) {
    listener->react = [&](std::string_view) { animator->speed = 0.0f; };
    animator->Play("Swing");
    RunSeconds(1);
    EXPECT_THAT(listener->heard, ElementsAre("begin"));

    animator->speed = 1.0f;
    listener->react = [&](std::string_view) { animator->Play("Rest"); };
    RunFrames(1, 0.25f);
    EXPECT_THAT(listener->heard, ElementsAre("begin", "hit"));

    listener->react = [&](std::string_view) { animator->Self().Destroy(); };
    animator->Play("Swing");
    RunFrames(2, 0.25f);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionAndStatesAreLeftBeforeTheNextIsEntered) {
    animator->Play("Swing");
    // No transition out of Swing asks for Go, so the trigger stays set until Rest is entered at
    // 0.21 s. Rest then uses it up and goes straight to Swing again.
    animator->SetTrigger("Go");
    RunSeconds(0.1f);
    EXPECT_TRUE(animator->Bool("Go"));
    RunSeconds(0.2f);
    EXPECT_FALSE(animator->Bool("Go"));
    EXPECT_THAT(note->notes, ElementsAre("+Rest", "-Rest", "+Swing", "-Swing", "+Rest", "-Rest", "+Swing"));
}

TEST_F(AnimatorTest, BlendsFollowTheirParametersAndRootMotionTheirVelocity) {
    animator->SetFloat("X", 0.5f);
    animator->SetFloat("Z", 1.0f);
    animator->Play("Line");
    RunFrames();
    // X = 0.5 lies a quarter of the way to east at 2, and a quarter of its offset 2 is 0.5. The
    // model itself stays put, since root motion is off.
    EXPECT_THAT(bones[0]->LocalPosition(), IsNear(Vec3(0.5f, 0, 0), 1e-4f));
    EXPECT_EQ(animator->Self().Position(), Vec3(0.0f));

    animator->Play("Travel");
    animator->rootMotion = true;
    RunSeconds(1);
    // East and north each weigh a quarter: 2 / 4 = 0.5 and 4 / 4 = 1, both as offset and as speed.
    // The bone is read locally because the model now moves too.
    EXPECT_THAT(bones[0]->LocalPosition(), IsNear(Vec3(0.5f, 0, 1), 1e-4f));
    EXPECT_THAT(animator->Self().Position(), IsNear(Vec3(0.5f, 0, 1), 1e-3f));
}

TEST_F(AnimatorTest, AnUpperLayerTakesItsMaskedBonesByItsWeightAndReleasesThemSlowly) {
    animator->Play("Turned");
    animator->Play("Raised", 1);
    RunFrames();
    // Legs is 0, so Base ignores its offset of 8, and Top stands at its rest height 1 plus 4. Top
    // also keeps facing forward although its parent is turned, because the layer holds it steady.
    EXPECT_THAT(bones[1]->Position(), IsNear(Vec3(0, 5, 0), 1e-4f));
    EXPECT_THAT(bones[0]->Forward(), IsNear(kRight, 1e-4f));
    EXPECT_THAT(bones[1]->Forward(), IsNear(kForward, 1e-4f));

    animator->SetFloat("Legs", 0.5f);
    animator->SetLayerWeight(1, 0.5f);
    RunFrames();
    // Base gets 8 x 0.5 x 0.5 = 2, and Top 1 + 4 x 0.5 = 3 above it.
    EXPECT_THAT(bones[1]->Position(), IsNear(Vec3(0, 2 + 3, 0), 1e-4f));

    animator->Play("Empty", 1);
    animator->Advance(0.5f);
    // Raised takes one second to let go. Halfway, Base is at 1 and Top at 1 + 1 = 2 above it,
    // together 3.
    EXPECT_THAT(bones[1]->Position(), IsNear(Vec3(0, 3, 0), 1e-3f));
}

TEST_F(AnimatorTest, AFaultyMachineIsAnErrorThatNamesTheField) {
    // Each entry breaks one place of a valid machine and names the path that the error must
    // contain. The last one moves a blend point off both axes.
    const std::array<std::array<std::string, 3>, 4> faults{
        {{R"("play": "tick")", R"("play": "tock")", "Tick.play"},
         {"Mode == 8", "Mood == 8", "transitions[2].when[0]"},
         {R"("to": "Swing")", R"("to": "Sway")", "transitions[0].to"},
         {"[0, 4, ", "[1, 4, ", "points[2]"}}};
    for (const auto& [good, bad, field] : faults) {
        std::string text = kMachine;
        text.replace(text.find(good), good.size(), bad);
        EXPECT_THAT([&] { ReadMachine(text); }, testing::ThrowsMessage<DataError>(HasSubstr(field)));
    }
}

}  // namespace
