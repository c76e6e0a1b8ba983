/*
 * Opens four popups one after another on three portrait window shapes and checks that the popup is
 * listed, that no text fault is reported and that its close button takes a tap. ExpectItFits ends
 * by closing the popup, so the next one opens on a cleared screen.
 */
#include "menus/popups/popup_manager.h"
#include "menus/popups/popup_no_internet.h"
#include "menus/settings/popup_settings.h"
#include "support/play_test.h"

namespace {

class GeneralPopupsTest : public PlayTest, public testing::WithParamInterface<PixelSize> {
protected:
    void ExpectItFits(const std::string& popup) {
        Play("wait 1");
        EXPECT_THAT(Listed("popups"), testing::Contains(popup));
        EXPECT_THAT(Listed("text_faults"), testing::IsEmpty());
        // Screenshots are saved only when SANDSPIKE_SHOTS names a folder. The window width in the
        // file name keeps the shapes apart, for example PopupInfo_540.png and PopupInfo_768.png.
        if (const char* folder = std::getenv("SANDSPIKE_SHOTS")) {
            Play(fmt::format("shot {}/{}_{}.png", folder, popup, GetParam().width));
        }
        Play("tap " + popup + "/closeButton \n wait 1");
    }
};

TEST_P(GeneralPopupsTest, FitTheScreenAndCanBeClosed) {
    settings.windowSize = GetParam();
    Play("wait 3");
    PopupManager& popups = *PopupManager::Instance();

    popups.DisplayPopup(popups.Popups().popupSettings);
    ExpectItFits("PopupSettings");
    popups.DisplayPopup(popups.Popups().popupNoInternet);
    ExpectItFits("PopupNoInternet");
    popups.DisplayYesNo("restorepurchases", "notenoughcardsindeck", "", [] {});
    ExpectItFits("PopupYesNo");
    popups.DisplayBannerMessage("A new league is open!");
    popups.DisplayInfo("Your purchases have been successfully restored!");
    ExpectItFits("PopupInfo");
}

INSTANTIATE_TEST_SUITE_P(Shapes, GeneralPopupsTest,
                         testing::Values(PixelSize{540, 960}, PixelSize{768, 1024}, PixelSize{450, 1050}));

}  // namespace
