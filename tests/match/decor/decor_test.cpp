/*
 * Covers the scenery around a match: a stand that merges its children into instanced batches, a
 * crowd that changes faces, a name tag, a camera controller and a material fed with a position.
 * The stand tests fill it with named children first and then run frames, since the merging happens
 * there and reads the settings and children as they are by then. The remaining tests spawn one
 * component each, set its fields before its first frame, call its methods and read back the
 * materials, alpha or positions.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "match/decor/camera_controller.h"
#include "match/decor/grandstand_creator.h"
#include "match/decor/head_hud.h"
#include "match/decor/position_to_mat_vector.h"
#include "match/decor/sentiment_handler.h"
#include "support/engine_test.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;

class GrandstandTest : public EngineTest {
protected:
    GrandstandTest() { stand.optimization.GPUInstancedMeshes = true; }

    // The loop adds one fewer than asked and the return line adds the last, so 2 copies mean one
    // recursive call and one direct one. Each child gets a material of its own, which lets a test
    // see whose material a batch took.
    MeshRenderer& Add(const std::string& name, int copies = 1) {
        for (int copy = 1; copy < copies; ++copy) Add(name);
        return stand.Self().AddChild(name, kUp).Add<MeshRenderer>(cube, Material::Lit());
    }

    MeshPtr cube = MeshBuilder().Box({}, Vec3(1)).Build();
    GrandstandCreator& stand = Spawn<GrandstandCreator>();
};

TEST_F(GrandstandTest, ChildrenBecomeOneBatchANameAndSpectatorsTakeTheirTemplatesInOrder) {
    // The children sit one metre up in local space, so a stand at x = 5 must yield the world
    // position (5, 1, 0) in the matrices below.
    stand.Self().SetPosition({5, 0, 0});
    const MaterialPtr firstSeat = Add("Seat").material;
    Add("Spectator Variation B", 2);
    Add("Rail");
    Add("Spectator Variation A");
    // Together with the first seat this makes 1023, the largest batch these tests see accepted;
    // 1024 is refused further down.
    Add("Seat", 1022);
    for (int kind = 0; kind < 2; ++kind) stand.geometry.spectator.push_back(Spawn<MeshRenderer>(cube, Material::Lit()));
    RunFrames();

    EXPECT_TRUE(stand.Self().Children().empty());
    ASSERT_EQ(stand.PartBatches().size(), 2u);
    EXPECT_EQ(stand.PartBatches()[0].material, firstSeat);
    EXPECT_EQ(stand.PartBatches()[0].matrices.size(), 1023u);
    EXPECT_EQ(Vec3(stand.PartBatches()[1].matrices[0][3]), Vec3(5, 1, 0));
    ASSERT_EQ(stand.SpectatorBatches().size(), 2u);
    // Variation B was added first, so its two spectators get the first template although A sorts
    // before it.
    EXPECT_EQ(stand.SpectatorBatches()[0].matrices.size(), 2u);
    EXPECT_EQ(stand.SpectatorBatches()[0].material, stand.geometry.spectator[0]->material);
}

TEST_F(GrandstandTest, WithoutInstancingItKeepsItsChildren) {
    stand.optimization.GPUInstancedMeshes = false;
    Add("Seat");
    RunFrames();
    EXPECT_EQ(stand.Self().Children().size(), 1u);
    EXPECT_TRUE(stand.PartBatches().empty());
}

struct Excess {
    const char* prefix;
    int kinds;
    int copies;
};

class OversizedGrandstandTest : public GrandstandTest, public testing::WithParamInterface<Excess> {};

TEST_P(OversizedGrandstandTest, ItIsAnErrorAndTheChildrenStay) {
    const auto [prefix, kinds, copies] = GetParam();
    // The number after the prefix makes the names differ, so 11 kinds ask for 11 batches while a
    // single kind with 1024 copies overfills one.
    for (int kind = 0; kind < kinds; ++kind) Add(prefix + std::to_string(kind), copies);
    const Log::Capture log;
    RunFrames();
    EXPECT_EQ(log.errors.size(), 1u);
    // A refusal must leave the stand whole: no child is removed and no partial batch is kept.
    EXPECT_EQ(std::ssize(stand.Self().Children()), kinds * copies);
    EXPECT_TRUE(stand.PartBatches().empty() && stand.SpectatorBatches().empty());
}

INSTANTIATE_TEST_SUITE_P(Beyond, OversizedGrandstandTest,
                         testing::Values(Excess{"Seat", 1, 1024}, Excess{"Part", 11, 1},
                                         Excess{"Spectator Variation", 11, 1}));

using DecorTest = EngineTest;

TEST_F(DecorTest, FacesTakeACheeringOrDisappointedMaterialOfTheirKind) {
    auto& crowd = Spawn<SentimentHandler>();
    const std::vector emotions{Material::Lit(), Material::Lit(), Material::Lit(), Material::Lit()};
    // The number in a face's name is the index into this list, so face 1 uses the second entry and
    // face 7 has none.
    crowd.spectators = {{}, {.Emotions = emotions}};
    const auto& face = crowd.Self().AddChild("Active Emotions 1").Add<MeshRenderer>();
    const auto& unknownKind = crowd.Self().AddChild("Active Emotions 7").Add<MeshRenderer>();
    const auto& bystander = crowd.Self().AddChild("Seat 1").Add<MeshRenderer>();
    RunFrames();

    const Log::Capture log;
    // Either of two materials is a correct pick, so one draw would prove little. The first two
    // belong to cheering and the last two to disappointment.
    for (int draw = 0; draw < 20; ++draw) {
        crowd.Cheering();
        EXPECT_THAT(face.material, AnyOf(emotions[0], emotions[1]));
        crowd.Dissapointed();
        EXPECT_THAT(face.material, AnyOf(emotions[2], emotions[3]));
    }
    EXPECT_FALSE(unknownKind.material || bystander.material);
    // The face of unknown kind logs one error for each call: 20 rounds of two calls make 40. The
    // seat logs nothing.
    EXPECT_EQ(log.errors.size(), 40u);
}

TEST_F(DecorTest, ANameTagSkipsBlankNamesFadesAndFacesTheCamera) {
    Spawn<Camera>().Self().SetPosition({3, 0, 0});
    auto& tag = Spawn<Pelvorn::HeadHUD>();
    tag.group = Spawn<FadeGroup>();
    tag.txt_username = Spawn<TextLabel>();
    tag.flagHUD = Spawn<Image>(Sprite());
    tag.flagPool = {Sprite::Named("flags/1")};
    // Line breaks and tabs separate names, a space inside a name stays, and a line holding just a
    // space is dropped.
    tag.usernames = "\nana\t\tbo b\r\n \n";
    RunFrames();

    EXPECT_THAT(tag.usernamesList, ElementsAre("ana", "bo b"));
    EXPECT_THAT(tag.txt_username->Text(), AnyOf("ana", "bo b"));
    EXPECT_EQ(tag.flagHUD->GetSprite(), tag.flagPool[0]);
    // The tag stands at the origin and the camera at x = 3, so facing it means looking along the
    // positive x axis.
    EXPECT_THAT(tag.Self().Forward(), IsNear(kRight, 1e-4f));
    EXPECT_EQ(tag.group->alpha, 0.0f);
    tag.GameManager_OnGameStart();
    RunSeconds(0.6f);
    EXPECT_EQ(tag.group->alpha, 1.0f);

    tag.DisplayHUDGround();
    // Hiding follows at once on showing, and the later call has to win over the fade just begun.
    tag.HideHUDGroup();
    RunSeconds(0.6f);
    EXPECT_EQ(tag.group->alpha, 0.0f);
}

TEST_F(DecorTest, ACameraControllerEasesToItsViewpointAndAMaterialFollowsIt) {
    auto& controller = Spawn<CameraController>();
    controller.view = {Object::Create("Wide"), Object::Create("Close")};
    controller.view[1]->SetPosition({8, 0, 0});
    controller.transitionSpeed = 5.0f;
    auto& feed = Spawn<PositionToMatVector>();
    feed._transform = controller.Self();
    feed._material = Material::Lit();
    feed._matFloat = "_Centre";
    RunFrames();

    controller.ZoomIn();
    // Speed 5 times 0.1 s covers half of the remaining way each frame: from 0 to 4, then to 6 of 8
    // metres. The material still holds 4, the place reached one frame earlier.
    RunFrames(2, 0.1f);
    EXPECT_THAT(controller.Self().Position(), IsNear(Vec3(6, 0, 0), 1e-4f));
    EXPECT_THAT(feed._material->GetVector("_Centre"), IsNear(Vec4(4, 0, 0, 0), 1e-4f));
    controller.ZoomOut();
    // Here 5 times 0.25 s is 1.25, more than the whole way. The step must stop at 1, or the camera
    // would overshoot the origin.
    RunFrames(1, 0.25f);
    EXPECT_EQ(controller.Self().Position(), Vec3());
}

}  // namespace
