/*
 * Checks when the loading screen, its bar and its finished event change during a load. The fixture
 * wires these to the loader by hand and defines one empty scene, so the time a load takes is the
 * loader's own.
 */
#include "app/loading/multi_scene_loader_with_progress.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "support/engine_test.h"

namespace {

class SceneLoadingTest : public EngineTest {
protected:
    SceneLoadingTest() {
        Scenes::Define("Beach", [] {});
        loader.loadingScreen = Object::Create("Screen");
        loader.loadingScreen->SetActive(false);
        loader.progressBar = Spawn<Slider>();
        loader.progressText = Spawn<TextLabel>();
        loader.OnAllScenesLoaded.Subscribe(&loader, [this] { ++finished; });
    }

    MultiSceneLoaderWithProgress& loader = Spawn<MultiSceneLoaderWithProgress>();
    int finished = 0;
};

TEST_F(SceneLoadingTest, AnInstantLoadStillTakesTheMinimumTimeAndEndsBeforeTheScreenGoes) {
    // With game time stopped, the loader must still make progress in real time.
    Time::SetScale(0.0f);
    loader.LoadScene("Beach");
    EXPECT_EQ(loader.progressText->Text(), "0%");

    RunSeconds(0.75f);
    EXPECT_THAT(loader.progressBar->Value(), testing::AllOf(testing::Ge(0.58f), testing::Le(0.76f)));
    RunSeconds(0.7f);
    EXPECT_EQ(loader.progressText->Text(), "100%");
    EXPECT_EQ(finished, 0);
    // At about 1.57 s the event has come but the screen is still up, and at 1.77 s the screen is
    // gone.
    RunSeconds(0.12f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(loader.loadingScreen->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(loader.loadingScreen->IsActive());
}

TEST_F(SceneLoadingTest, TheBarNeverRunsAheadOfALoadThatDoesNotEnd) {
    const Log::Capture log;
    // Atlantis is not defined by the fixture, so the load cannot end and the bar has to wait at
    // 55%.
    loader.LoadScenes({"Beach", "Atlantis"});
    RunSeconds(5.0f);
    EXPECT_EQ(loader.progressText->Text(), "55%");
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(loader.loadingScreen->IsActive());
}

TEST_F(SceneLoadingTest, ALoadStartedAsTheLastOneEndsKeepsItsScreen) {
    loader.LoadScene("Beach");
    while (finished == 0) RunFrames();
    // Starts in the gap between the event and the hiding of the screen. The first load must then
    // leave the screen alone, and 1 s is well past the moment it would have hidden it.
    loader.LoadScenes({});
    RunSeconds(1.0f);
    EXPECT_TRUE(loader.loadingScreen->IsActive());
}

}  // namespace
