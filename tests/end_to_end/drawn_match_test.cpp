/*
 * An expert bot plays a match while 100 frames, 0.2 s apart, must each report zero preparations;
 * the draw just before the loop takes on whatever the first match frame needs.
 */
#include "engine/host/display.h"
#include "engine/render/rendering.h"
#include "support/play_test.h"

namespace {

using namespace engine;
using DrawnMatchTest = PlayTest;

TEST_F(DrawnMatchTest, NothingIsCompiledOrUploadedOncePlayHasBegun) {
    constexpr int kLooks = 100;
    settings.windowSize = {270, 480};
    Play("until Screen_Start\nbot expert\nmatch start");
    Game().OffscreenDisplay().Draw();

    for (int look = 0; look < kLooks; ++look) {
        Game().Wait(0.2);
        Game().OffscreenDisplay().Draw();
        ASSERT_EQ(Rendering::LastFrame().preparations, 0) << "after " << 0.2 * look << " s";
    }
}

}  // namespace
