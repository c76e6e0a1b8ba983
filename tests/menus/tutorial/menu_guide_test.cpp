/*
 * Drives the running game with short text scripts and checks the sequences that lead a player
 * through the menus, from the first bag to an upgraded and equipped card, and on to the boosters.
 * AwaitStep waits until the guide leaves one button to press, and Follow taps what it returns, so
 * a test reads as the list of buttons in order. Progress lives in the Done flags of the profile,
 * which the Reach helpers clear after the league start is set up.
 */
#include "engine/ui/ui_pointer.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "menus/popups/popup_manager.h"
#include "menus/settings/popup_settings.h"
#include "menus/tutorial/ui_tutorial_manager.h"
#include "playtest/league_start.h"
#include "support/play_test.h"

namespace {

using testing::ElementsAre;

class MenuGuideTest : public PlayTest {
protected:
    static UITutorialManager& Guide() { return *UITutorialManager::Instance(); }
    static GameSaveData& Profile() { return *SaveManager::currentSave; }

    // The one button that can be pressed once the guide points at it.
    std::string AwaitStep() {
        Play("until MenuGuide\nwait 0.5");
        EXPECT_THAT(Listed("text_faults"), testing::IsEmpty());
        const Names buttons = Listed("buttons");
        // Two or more buttons fail here but the first is still returned; an empty list fails here
        // and then throws at at(0), so Follow never taps an empty name.
        EXPECT_EQ(buttons.size(), 1u);
        return buttons.at(0);
    }

    Names Follow(int steps) {
        Names taken;
        while (std::ssize(taken) < steps) {
            taken.push_back(AwaitStep());
            // The short wait lets the tap take effect before the next AwaitStep looks for
            // MenuGuide, which could otherwise still be showing the step just taken.
            Play("tap " + taken.back() + "\nwait 0.1");
        }
        return taken;
    }

    void ReachFirstBag() {
        playtest::StartAtLeague(Game(), 1);
        Profile().lootboxTutorialDone = Profile().upgradeTutorialDone = Profile().equipTutorialDone = false;
    }

    void ReachBoosters() {
        Configure(R"({"GameConfiguration": {"consumablesEnabled": true}})");
        playtest::StartAtLeague(Game(), 2);
        Profile().consumablesTutorialDone = false;
    }
};

TEST_F(MenuGuideTest, TheFirstBagLeadsToAnUpgradeAndAnEquippedCard) {
    Play("bot expert\ncareer 3");
    Play("until btn_Continue\nwait 1\ntap btn_Continue");
    EXPECT_THAT(Follow(1), ElementsAre(testing::EndsWith("_openNowButton")));
    while (!Listed("popups").empty()) Play("wait 2\ntap 0.5 0.5\nwait 0.1");

    EXPECT_THAT(Follow(5), ElementsAre(testing::EndsWith("tabButton"), "card_Character1_Head", "card_visor",
                                       "upgradeButton", "equipButton"));
    Play("wait 1");
    EXPECT_FALSE(Guide().IsRunning());
    EXPECT_TRUE(Profile().lootboxTutorialDone && Profile().upgradeTutorialDone && Profile().equipTutorialDone);
    EXPECT_TRUE(Profile().FreeChest);
}

// The bag's contents are kept as it opens; a game stopped then, before anything else is written, has no bag left to
// point at when it starts again.
TEST_F(MenuGuideTest, AGameStoppedAsTheFirstBagOpensGoesOnToTheUpgrade) {
    Play("bot expert\ncareer 3");
    Play("until btn_Continue\nwait 1\ntap btn_Continue");
    Follow(1);
    Play("wait 1");
    // Taking back this one flag after the bag has opened gives a save whose bag is gone but whose
    // sequence is unfinished. Quit follows at once, so no later step can set the flag again.
    Profile().lootboxTutorialDone = false;
    Quit();

    ReachStartScreen();
    EXPECT_THAT(Follow(1), ElementsAre(testing::EndsWith("tabButton")));
}

TEST_F(MenuGuideTest, SequencesThatCannotBePlayedEndAndLeaveTheMenusFree) {
    ReachFirstBag();
    // With the bag marked as obtained and no gold for an upgrade, the sequences have nothing to
    // work with. ReachFirstBag cleared all three flags and no guided button is tapped here, so
    // finding them set shows that the sequences ended by themselves.
    Profile().firstLootboxObtained = true;
    Profile().currentGolds = 0;
    Play("career 2");
    EXPECT_TRUE(Profile().lootboxTutorialDone && Profile().upgradeTutorialDone && Profile().equipTutorialDone);
}

TEST_F(MenuGuideTest, TheBoostersSequenceWaitsOutEveryOtherPopup) {
    ReachBoosters();
    ReachStartScreen();
    EXPECT_EQ(AwaitStep(), "btn_Consumables");
    PopupManager::Instance()->DisplayPopup(PopupManager::Instance()->Popups().popupSettings);
    Play("wait 3\ntap PopupSettings/closeButton");

    // The popup opened while the guide was already pointing at btn_Consumables, and that step was
    // not tapped, so the same button has to come first again.
    EXPECT_THAT(Follow(2), ElementsAre("btn_Consumables", "btnPurchase"));
    EXPECT_TRUE(Profile().consumablesTutorialDone);
    EXPECT_GT(Profile().staminaConsumableCount, 0);
    EXPECT_FALSE(Guide().IsRunning());
    EXPECT_TRUE(UiPointer::IsEnabled());
}

TEST_F(MenuGuideTest, AButtonThatGoesAwayEndsItsSequence) {
    ReachBoosters();
    ReachStartScreen();
    AwaitStep();
    Guide().LiftedButton()->Self().SetActive(false);
    Play("wait 2");
    EXPECT_FALSE(Guide().IsRunning());
    // A second button that can be pressed shows the menu is no longer held to the one the guide
    // had lifted.
    EXPECT_THAT(Listed("buttons"), testing::Contains("btn_Start"));
}

}  // namespace
