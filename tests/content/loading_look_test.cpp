/*
 * Builds the loading screen at three widths with a height of 960, fills it to 60%, and checks its
 * texts and the log.
 */
#include "content/loading/loading_look.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_audit.h"
#include "engine/ui/text_label.h"
#include "support/drawing_test.h"

using namespace engine;

using LoadingLookTest = EngineTest;

TEST_F(LoadingLookTest, DrawsWithoutFaultsFromTheWidestScreenToTheTallest) {
    const Log::Capture log;
    for (const int width : {540, 720, 411}) {
        Restart();
        Screen::Set(width, 960);
        const LoadingLook look = BuildLoadingLook(Spawn<Canvas>().Self());
        look.bar.SetValue(0.6f);
        look.percentage.SetText("60%");
        RunFrames();
        Screenshots().Take("loading_" + std::to_string(width));
        // ElementsAre wants exactly these two texts in this order, so any text added to the screen
        // has to be added here.
        EXPECT_THAT(TextAudit::ShownTexts(), testing::ElementsAre("Loading", "60%"));
        EXPECT_THAT(TextAudit::Faults(), testing::IsEmpty());
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}
