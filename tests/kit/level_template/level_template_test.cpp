/*
 * Loads levels through a boot scene that holds the loader, the level generator and the cutout
 * covering the picture. The fixture defines the scenes in code and loads the boot scene, and the
 * level then follows as time runs. Other tests ask the generator for scene names, switch the
 * in-game joystick with the level, and check the gold rewards.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "kit/level_template/economy_so.h"
#include "kit/level_template/in_game_joystick.h"
#include "kit/level_template/loader_old.h"
#include "support/engine_test.h"

namespace {

class LevelTemplateTest : public EngineTest {
protected:
    LevelTemplateTest() {
        // The level is empty but counts how often it is built, which tells a real reload from one
        // that did nothing.
        Scenes::Define("SCN_Level_1", [this] { ++builds; });
        Scenes::Define("Boot", [this] {
            Object& canvas = Spawn<Canvas>().Self();
            cutout = canvas.Add<CutoutEffect>();
            cutout->background = canvas.AddChild("Cover").Add<Image>();
            cutout->imgCutout = canvas.AddChild("Hole").Add<Image>();
            auto& loader = Spawn<Loader_old>();
            loader.cutoutEffect = cutout;
            loader.levelGenerator = Spawn<LevelGenerator>();
        });
        Scenes::LoadNow("Boot");
    }

    Handle<CutoutEffect> cutout;
    int builds = 0;
};

TEST_F(LevelTemplateTest, TheLevelLoadsAndReloadsBehindTheCutout) {
    EXPECT_TRUE(cutout->background->catchesPointer);
    // A hole of size zero covers the whole picture; 2000 is its size once opened.
    EXPECT_EQ(cutout->imgCutout->Area().Size(), Vec2(0));
    RunSeconds(1.0f);
    EXPECT_EQ(Scenes::Active().Name(), "SCN_Level_1");
    EXPECT_EQ(cutout->imgCutout->Area().Size(), Vec2(2000));

    // The level is already open, so the request must neither build it again nor call back.
    Loader_old::Instance()->LoadSceneAdditive(
        "SCN_Level_1", [] { FAIL(); }, false);
    // The order is close, reload, open: each step starts from the callback of the one before, so
    // the change stays hidden. The two builds are the first load and this reload.
    cutout->StartCutout([this] { LevelGenerator::Instance()->ReloadCurrentLevel([this] { cutout->Open(); }); });
    RunSeconds(1.0f);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(cutout->background->catchesPointer);
    EXPECT_THAT(Loader_old::GetOpenedScenesNames(), testing::ElementsAre("Boot", "SCN_Level_1"));
}

TEST_F(LevelTemplateTest, LoopedLevelsNeverRepeatUnlessThereIsOnlyOne) {
    LevelGenerator& levels = *LevelGenerator::Instance();
    for (int level = 2; level < 12; ++level) {
        EXPECT_EQ(levels.GetSaveLevelSceneNameToGenerate(level), level % 2 == 0 ? "SCN_Level_2" : "SCN_Level_1");
    }
    // The loop now holds level 2 alone, so 20 and 21 have to share a scene.
    levels.minLevelToLoop = 2;
    for (const int level : {20, 21}) EXPECT_EQ(levels.GetSaveLevelSceneNameToGenerate(level), "SCN_Level_2");
}

TEST_F(LevelTemplateTest, TheJoystickComesCentredWithTheLevelAndGoesWithIt) {
    auto& holder = cutout->Self().AddChild("Holder").Add<InGameJoystick>();
    holder.joystick = holder.Self().AddChild("Stick").Add<Joystick>();
    holder.OnLevelEnd();
    EXPECT_FALSE(holder.joystick->IsLive());
    // Input left over while hidden must be gone when the next level starts.
    holder.joystick->SetAxes({1, 0});
    holder.OnLevelStart();
    EXPECT_TRUE(holder.joystick->IsLive());
    EXPECT_EQ(holder.joystick->Axes(), Vec2(0));
}

TEST(EconomyTest, RewardsGrowAndRoundHalfToEven) {
    // Rows are level, win and loss. Growth can vanish in the rounding: levels 2 and 3 pay the
    // same, 6 and 2.
    for (const auto& [level, win, loss] : {std::tuple(1, 5, 1), {2, 6, 2}, {3, 6, 2}, {10, 12, 3}}) {
        EXPECT_EQ(EconomySO().GetWinGoldRewardAtLevel(level), win);
        EXPECT_EQ(EconomySO().GetLooseGoldRewardAtLevel(level), loss);
    }
}

}  // namespace
