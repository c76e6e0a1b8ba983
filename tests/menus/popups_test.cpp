/*
 * Drives the menu's popups as a player would, with scripted taps and waits, and checks what is
 * open, which callbacks ran and what was saved. Popups are opened through the PopupManager or by a
 * tap, and Listed reads back the popups, buttons and texts on the screen. Note makes callbacks
 * that write into a shared list, so the order and number of calls can be compared. The waits
 * between steps give a popup time to open or close before the next tap.
 */
#include "engine/scene/scenes.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/quick_banner_message.h"
#include "kit/ui/quick_info_popup.h"
#include "kit/ui/toggle_button.h"
#include "menus/popups/popup_info.h"
#include "menus/popups/popup_manager.h"
#include "menus/popups/popup_no_internet.h"
#include "menus/popups/popup_yes_no.h"
#include "menus/settings/popup_settings.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class PopupsTest : public PlayTest {
protected:
    PopupsTest() { Play("wait 3"); }

    static PopupManager& Manager() { return *PopupManager::Instance(); }
    static const GamePopups& Popups() { return Manager().Popups(); }

    void OpenSettings() {
        Manager().DisplayPopup(Popups().popupSettings);
        Play("wait 1");
    }

    std::function<void()> Note(std::string entry) {
        // The entry is copied into the callback, but the list is reached through the fixture, so
        // the callback must not run after the test has ended.
        return [this, entry] { notes.push_back(entry); };
    }

    Tracked listener;
    Names notes;
};

TEST_F(PopupsTest, CurrentPopupGivesWayWhileAnInfoLiesOverIt) {
    OpenSettings();
    Popup::OnHide.Subscribe(&listener, Note("hide"));
    Popup::OnDisplay.Subscribe(&listener, Note("display"));
    OpenSettings();
    Manager().DisplayInfo("Hello");
    // Opening the settings again hides the current popup and displays it anew. The info adds a
    // display without a hide, because it lies on top.
    EXPECT_THAT(notes, ElementsAre("hide", "display", "display"));

    Play("wait 1 \n tap PopupInfo/closeButton \n wait 1");
    EXPECT_THAT(Listed("popups"), ElementsAre("PopupSettings"));
    // A tap in the middle lands on the popup and changes nothing, while one near the edge of the
    // screen falls outside and closes it.
    Play("tap 0.5 0.5");
    EXPECT_TRUE(Popups().popupSettings->IsDisplayed());
    Play("tap 0.5 0.97 \n wait 1");
    EXPECT_THAT(Listed("popups"), IsEmpty());
}

TEST_F(PopupsTest, ListenerOfAHideMayOpenTheNextPopup) {
    OpenSettings();
    // The next popup opens while the first is still being hidden, so the end of that hide must not
    // close the new one.
    Popup::OnHide.Subscribe(&listener, [] { Manager().DisplayPopup(Popups().popupNoInternet); });
    Play("tap PopupSettings/closeButton \n wait 1");
    EXPECT_THAT(Listed("popups"), ElementsAre("PopupNoInternet"));
}

TEST_F(PopupsTest, QuestionAnswersOnceWithItsLatestActions) {
    Manager().DisplayYesNo("settings", "music", "", Note("stale"), Note("stale"));
    // Asked again before an answer, the question has to drop the first pair of actions, so stale
    // never reaches the notes.
    Manager().DisplayYesNo("settings", "music", "", Note("yes"), Note("no"));
    Play("wait 1 \n tap yesButton \n wait 1");
    // No action is given for no, so that answer just closes the question and the notes stay as
    // they were.
    Manager().DisplayYesNo("settings", "music", "", Note("yes"));
    Play("wait 1 \n tap noButton \n wait 1");
    EXPECT_THAT(notes, ElementsAre("yes"));
    EXPECT_THAT(Listed("popups"), IsEmpty());

    // Without an action for yes, a tap on noButton does not close the question.
    Manager().DisplayYesNo("settings", "music", "", {}, Note("no"));
    Play("wait 1 \n tap noButton \n wait 1");
    EXPECT_THAT(Listed("popups"), ElementsAre("PopupYesNo"));
}

TEST_F(PopupsTest, SwitchesActAtOnceAndAreOnDiskBeforeTheGameQuits) {
    OpenSettings();
    Play("tap toggleSFX \n tap toggleVibrations");
    EXPECT_EQ(SoundManager::Instance()->SFXVolume(), 0.0f);
    EXPECT_GT(SoundManager::Instance()->MusicVolume(), 0.0f);
    // Loading replaces the values in memory with those on disk, so a switch that had not been
    // saved yet would be lost here, before quitting could write it.
    SaveManager::LoadGame();

    Quit();
    Play("wait 3");
    OpenSettings();
    EXPECT_EQ(SoundManager::Instance()->SFXVolume(), 0.0f);
    EXPECT_FALSE(Popups().popupSettings->toggleSFX->IsOn());
    EXPECT_TRUE(Popups().popupSettings->toggleBGM->IsOn());
    EXPECT_FALSE(Popups().popupSettings->toggleVibrations->IsOn());
}

TEST_F(PopupsTest, RestoreReportsItsOutcomeAndCanBeTriedAgain) {
    OpenSettings();
    Play("set store fail \n tap btnRestorePurchases");
    // The button is gone while the restore runs, which keeps a second one from being started on
    // top of it.
    EXPECT_THAT(Listed("buttons"), Not(Contains("btnRestorePurchases")));
    Play("until PopupInfo \n wait 1");
    EXPECT_THAT(Listed("texts"), Contains("We could not restore your purchases"));

    Play(
        "tap PopupInfo/closeButton \n wait 1 \n set store succeed \n tap btnRestorePurchases \n until PopupInfo \n "
        "wait 1");
    EXPECT_THAT(Listed("texts"), Contains("Your purchases have been successfully restored!"));
    EXPECT_THAT(Listed("text_faults"), IsEmpty());
}

TEST_F(PopupsTest, BannerThatReplacesAnotherGetsItsWholeTime) {
    Manager().DisplayBannerMessage("First");
    Manager().DisplayBannerMessage("Second", 2.0f, Note("gone"));
    // The checks come 1.5, 4.0 and 5.1 seconds after the calls. Had Second's 2 seconds run from
    // its request, it would be over before the check at 4.0; they start when First is done.
    Play("wait 1.5");
    EXPECT_THAT(Listed("texts"), Contains("First"));
    Play("wait 2.5");
    EXPECT_THAT(Listed("texts"), Contains("Second"));
    EXPECT_THAT(notes, IsEmpty());
    Play("wait 1.1");
    EXPECT_FALSE(Popups().quickBannerMessage->Self().IsActive());
    EXPECT_THAT(notes, ElementsAre("gone"));
}

TEST_F(PopupsTest, QuickInfoShowsOnlyTheMessageAskedFor) {
    QuickInfoPopup& info = *Scenes::FindFirst<QuickInfoPopup>();
    info.Display(QuickInfoPopup::PopupInfoType::NotEnoughGems);
    // Comes in the same frame as the first message, whose text must not stay behind.
    info.Display(QuickInfoPopup::PopupInfoType::DeckIsFull);
    Play("wait 0.5");
    EXPECT_THAT(Listed("texts"), testing::AllOf(Contains("Your deck is full!"), Not(Contains("Not enough gems!"))));
    Play("wait 0.9");
    EXPECT_FALSE(info.Self().IsActive());
}

}  // namespace
