/*
 * Builds a character from its parts in code and checks abilities, walking, death, ragdoll and
 * ground detection without any authored scene. The fixture ties the body, the brain and a one-bone
 * model together, and the events they raise are collected in a story. Tests add the abilities they
 * need to the brain, act on the character, run time forward and compare the story or the physical
 * state. The last test uses the players of a court instead, since it needs real meshes.
 */
#include "engine/core/data_node.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/joystick.h"
#include "kit/character/assign_random_color_at_start.h"
#include "kit/character/character_death.h"
#include "kit/character/character_end_sequence_base.h"
#include "kit/character/character_model.h"
#include "kit/character/character_walk.h"
#include "kit/character/player_abilities.h"
#include "match/referee/level_manager.h"
#include "support/court_test.h"
#include "support/engine_test.h"

namespace {

// The body's ground mask and the ledge share this layer; an object left on another layer is not in
// the mask.
constexpr int kGroundLayer = 3;

// The smallest machine that an animator can be given here: one layer with a single empty state,
// and a skeleton without bones, so no animation moves the hips.
std::shared_ptr<const AnimationMachine> StillMachine() {
    return AnimationMachine::Read(
        DataNode::Parse(R"({"parameters": {"NormalizedSpeed": {"type": "float"}, "IdleStart": {"type": "bool"}},
                            "layers": [{"start": "Still", "states": {"Still": {}}}]})",
                        "machine"),
        DataNode::Parse(R"({"bones": []})", "skeleton"), {});
}

class KitCharacterTest : public EngineTest {
protected:
    KitCharacterTest() {
        const BuildScope building;
        Object& root = Object::Create("Character");
        root.Add<Body>().usesWorldGravity = false;
        character = root.Add<MainCharacter>();
        character->_body = body = root.Add<CharacterBody>();
        character->_brain = root.AddChild("Brain");
        character->_brain->Add<CharacterDeath>();
        // Hits, deaths and ability changes go into the same list, so a test checks their order
        // across events and not only how often each occurred.
        character->OnDeathInstance.Subscribe(character.Get(), [this] { story.push_back("died"); });
        character->OnHit.Subscribe(character.Get(), [this] { story.push_back("hit"); });
        body->_groundMask = LayerMask::Of(kGroundLayer);
        body->_model = model = root.AddChild("Model").Add<CharacterModel>();
        model->_animator = model->Self().Add<Animator>(StillMachine());
        // The ragdoll is this single bone, with a body and a sphere one unit above the model.
        model->_hips = model->Self().AddChild("Hips", kUp);
        hips = model->_hips->Add<Body>();
        model->_hips->Add<SphereCollider>();
    }

    // Tells the story of its starts and ends.
    template <class T>
    T& AddAbility(const std::string& name, AbilityType type) {
        auto& ability = character->Brain()->Add<T>();
        ability._type = type;
        // The name is captured by copy, because the handler outlives the caller's string.
        ability.OnAbilityStarted.Subscribe(&ability, [this, name] { story.push_back("start " + name); });
        ability.OnAbilityEnded.Subscribe(&ability, [this, name] { story.push_back("end " + name); });
        return ability;
    }

    CharacterWalk<CharacterBase>& AddWalk(const std::string& name) {
        return AddAbility<CharacterWalk<CharacterBase>>(name, AbilityType::Movement);
    }

    Handle<MainCharacter> character;
    Handle<CharacterBody> body;
    Handle<CharacterModel> model;
    Handle<Body> hips;
    std::vector<std::string> story;
};

// A second start of a running ability adds nothing. Starting another of the same type ends the
// running one first, while the other type carries on: "second" ends "first" but leaves "ending"
// alone. Hits of 60 and 40 add up to the 100 that kills; the hit is told before the death, and the
// death before the abilities end.
TEST_F(KitCharacterTest, OneMovementAndOneSkillRunAtATimeAndTheLastHitKillsAndEndsThem) {
    auto& first = AddWalk("first");
    auto& second = AddWalk("second");
    auto& ending = AddAbility<CharacterEndSequenceBase>("ending", AbilityType::Skill);
    auto& encore = AddAbility<CharacterEndSequenceBase>("encore", AbilityType::Skill);
    RunFrames();
    first.StartAbility();
    first.StartAbility();
    ending.StartAbility();
    second.StartAbility();
    encore.StartAbility();
    character->Hit(60);
    character->Hit(40);
    EXPECT_THAT(story, testing::ElementsAre("start first", "start ending", "end first", "start second", "end ending",
                                            "start encore", "hit", "hit", "died", "end second", "end encore"));
}

// The input counts twice, once in its length and once as a factor: 0.5 * 0.5 * 5 = 1.25, where 5
// is the speed at full input.
TEST_F(KitCharacterTest, HalfAnInputWalksAtAQuarterOfTheSpeedAndTurnsTheBody) {
    auto& walk = AddWalk("walk");
    walk.inputMove = kRight * 0.5f;
    walk.StartAbility();
    RunSeconds(1);
    EXPECT_THAT(character->Velocity(), IsNear(kRight * 1.25f, 1e-3f));
    EXPECT_THAT(body->Self().Forward(), IsNear(kRight, 0.01f));
}

TEST_F(KitCharacterTest, TheMainCharacterFollowsTheJoystickAndItsDeathFailsTheLevel) {
    auto& stick = Spawn<Joystick>();
    stick.name = "Stick";
    stick.SetAxes({0, 1});
    character->_input = character->Self().Add<VARNOKGameKit::CharacterInput>();
    character->Brain()->Add<PlayerWalk>()._type = AbilityType::Movement;
    character->Brain()->Get<PlayerWalk>()->StartAbility();
    // The level has to exist before the fatal hit, as its end is what the death is expected to
    // bring about.
    const auto& level = Spawn<LevelManager>();
    RunFrames(2);
    EXPECT_EQ(character->Velocity(), 5.0f * kForward);

    // One hit of 100 takes the whole health, and a single frame later the character stands still
    // although the stick is still pushed.
    character->Hit(100);
    RunFrames();
    EXPECT_EQ(character->Velocity(), Vec3());
    EXPECT_TRUE(level.HasEnded());
}

TEST_F(KitCharacterTest, FallingOutOfTheWorldKillsOnceAndFreesTheRagdoll) {
    RunFrames();
    EXPECT_TRUE(hips->IsKinematic());
    // Nothing lies below, so a second at this speed takes the character far down. The story must
    // still hold one death for all that time.
    character->SetVelocity({0, -10, 0});
    RunSeconds(1);
    EXPECT_THAT(story, testing::ElementsAre("died"));
    EXPECT_FALSE(hips->IsKinematic());
    // An animator left on could go on posing the bones that physics now moves.
    EXPECT_FALSE(model->Animator()->Enabled());

    character->Brain()->Get<CharacterDeath>()->NotifyWaterCollision(0.0f);
    RunSeconds(0.5f);
    // The wide tolerance accepts speeds from 0.5 to 3.5, which rules out both a body at rest and
    // one still falling at 10.
    EXPECT_NEAR(glm::length(hips->Velocity()), 2.0f, 1.5f);
}

TEST_F(KitCharacterTest, OnlyTheSideRaysFindALedgeBesideAGap) {
    Object& ledge = Object::Create("Ledge");
    ledge.layer = kGroundLayer;
    // Off to one side and just under the feet: a check straight down passes through the gap, and
    // only the additional rays reach the box.
    ledge.SetPosition({-0.8f, -0.55f, 0});
    ledge.Add<BoxCollider>();
    RunSeconds(0.1f);
    EXPECT_FALSE(body->IsGrounded());
    // Switched on while running, to show that the next checks take it up without a rebuild.
    body->groundCheckMultipleCheck = true;
    RunSeconds(0.1f);
    EXPECT_TRUE(body->IsGrounded());
}

TEST_F(KitCharacterTest, ABallHeldInTheHandIsNotMadePartOfTheRagdoll) {
    model->_ballContainer = model->Hips()->AddChild("Hand");
    // The ball hangs below the hips in the hierarchy, so a search for ragdoll parts from there
    // would come across its body and collider too.
    Object& ball = model->BallContainer()->AddChild("Ball");
    ball.Add<Body>().SetKinematic(true);
    const Handle<Collider> shape = ball.Add<SphereCollider>();
    RunFrames();
    EXPECT_FALSE(shape->isTrigger);
    // Proves that the ragdoll setup did run; without it the check on the ball would pass for
    // nothing.
    EXPECT_TRUE(hips->Self().Get<Collider>()->isTrigger);
}

using KitCharacterModelTest = CourtTest;

TEST_F(KitCharacterModelTest, RandomColoursAreVividAndEachMeshHasItsOwn) {
    std::vector<Handle<SkinnedMeshRenderer>> meshes;
    for (VolleyCharacter* player : {&Front(), &Back(), &Opponent()}) {
        for (const auto& mesh : player->Self().GetAllInChildren<SkinnedMeshRenderer>()) {
            if (mesh->IsLive()) meshes.push_back(mesh);
        }
    }
    // Guards against an empty or nearly empty list, with which the loops below would check little
    // or nothing.
    ASSERT_GE(meshes.size(), 6u);
    for (const auto& mesh : meshes) mesh->Self().Add<AssignRandomColorAtStart>().mr = mesh;
    RunFrames();

    std::vector<Color> colours;
    for (const auto& mesh : meshes) {
        const Color colour = mesh->material->GetColor(Material::kBaseColor);
        const float value = std::max({colour.r, colour.g, colour.b});
        const float least = std::min({colour.r, colour.g, colour.b});
        EXPECT_NEAR(value, 0.95f, 1e-4f);
        // This is the saturation: with a largest channel of 0.95 the smallest must be 0.095, since
        // (0.95 - 0.095) / 0.95 = 0.9.
        EXPECT_NEAR((value - least) / value, 0.9f, 1e-4f);
        EXPECT_EQ(colour.a, 1.0f);
        // Colours are read after all were assigned. Two meshes on a shared material would both
        // show the last colour written, and the second would match the first.
        EXPECT_THAT(colours, testing::Not(testing::Contains(colour))) << "a shared material, or the same hue twice";
        colours.push_back(colour);
    }
}

}  // namespace
