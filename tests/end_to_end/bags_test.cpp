/*
 * Follows bags from being won to being opened by time, gems or a video, and through the reveal of
 * their loot. Tests put bags into slots with Win or open the default chest directly, then drive
 * the screens by script. The fixture counts OnChestOpened events in openings, so a bag that opens
 * twice is noticed even if the screen looks right. StartTimer works on slot 0 and needs a bag
 * waiting there.
 */
#include "content/ui/screens/chest_views.h"
#include "engine/scene/scenes.h"
#include "menus/popups/popup_manager.h"
#include "playtest/career/ledger.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/locked_chest.h"
#include "progression/chests/views/chest_timer_slot.h"
#include "progression/chests/views/popup_lootbox.h"
#include "support/shop_test.h"

namespace {

using namespace std::chrono_literals;
using enum LockedChest::OpenState;
using playtest::FindObjects;

class BagsTest : public ShopTest {
protected:
    BagsTest() {
        StartAtLeague(1);
        ChestEvents::OnChestOpened.Subscribe(&listener, [this] { ++openings; });
    }

    static ChestsManager& Bags() { return *ChestsManager::Instance(); }
    static void Win(const char* id) { Bags().CollectTimerChest(*Bags().GetChestConfigFromID(id)); }
    static LockedChest& Waiting(size_t slot) { return *Profile().TimerChests.at(slot); }
    static std::string Countdown() { return FindObjects("ChestSlot0/_timerText").at(0)->Get<TextLabel>()->Text(); }
    // Raises the click event five times without running a frame in between, so the later clicks
    // arrive before the screen has had a frame to react to the first.
    static void Hammer(const char* name) {
        const auto button = FindObjects(name).at(0)->Get<UIButton>();
        for (int click = 0; click < 5; ++click) button->OnClick.Raise();
    }

    void StartTimer() { Play("tap ChestSlot0/uiButton\nuntil PopupSkipTimer\ntap btn_open\nwait 1"); }

    // Taps the middle of the screen until no popup is listed and returns the number of taps. The
    // cap of 30 ends the loop if a popup stays open.
    int TapThroughTheReveal() {
        int taps = 0;
        for (Play("wait 1"); !Listed("popups").empty() && taps < 30; ++taps) {
            EXPECT_THAT(Listed("text_faults"), testing::IsEmpty());
            Play("tap 0.5 0.5\nwait 2");
        }
        return taps;
    }

    Tracked listener;
    int openings = 0;
};

TEST_F(BagsTest, OneBagCountsDownAtATimeAndThenOpensLineByLine) {
    Win("classicbag");
    Win("classicbag");
    StartTimer();
    Play("tap ChestSlot1/uiButton\nuntil PopupSkipTimer");
    // ErrorOf gives back the error of a script command, or an empty string if it worked. The
    // second bag can't be started while the first is counting down.
    EXPECT_NE(ErrorOf("tap btn_open"), "");
    Play("tap PopupSkipTimer/closeButton\nskip 3\nwait 1");

    size_t lines = 0;
    ChestEvents::OnChestOpened.Subscribe(
        &listener,
        [&](const std::vector<ChestLoot>& loot, const std::function<void()>&) { lines = loot.at(0).Loots.size(); });
    // The ledger has to exist before the bag opens, since it starts from the holdings of that
    // moment and later says what they should have become.
    const playtest::Ledger ledger(playtest::CurrentHoldings());
    Play("tap ChestSlot0/_openNowButton");
    EXPECT_NE(ErrorOf("tap ChestSlot0/uiButton"), "");
    // The reveal takes one tap for each loot line and one more, so a bag with 3 lines takes 4.
    EXPECT_EQ(TapThroughTheReveal(), lines + 1);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(playtest::CurrentHoldings(), ledger.Expected());
    ASSERT_EQ(Profile().TimerChests.size(), 1u);
    // The second bag has moved up into slot 0 and can start, now that the first is gone.
    StartTimer();
    EXPECT_EQ(Waiting(0).GetOpenState(), OPENING);
}

TEST_F(BagsTest, GemsAreTakenOnceAndOnlyForABagThatOpens) {
    Win("classicbag");
    const int cost = Waiting(0).GetGemCostToOpen();
    Profile().currentGems = cost;
    Play("tap ChestSlot0/uiButton\nuntil PopupSkipTimer");
    // Set by hand, as if another bag were just being opened. The purchase must then take neither
    // the gems nor the bag.
    Bags().ChestIsOpening = true;
    Play("tap btn_buy\nwait 1");
    EXPECT_EQ(Profile().currentGems, cost);
    ASSERT_EQ(Profile().TimerChests.size(), 1u);

    Profile().currentGems = 10 * cost;
    Play("tap ChestSlot0/uiButton\nuntil PopupSkipTimer");
    Hammer("PopupSkipTimer/btn_buy");
    EXPECT_EQ(openings, 1);
    // With a cost of 10 the player has 100 gems, and one payment leaves 90, so the difference is
    // 0. A second payment would make it -10 and no payment 10. The room in between is for gems
    // found in the bag.
    EXPECT_THAT(Profile().currentGems - 9 * cost, testing::AllOf(testing::Ge(0), testing::Lt(cost)));
    EXPECT_TRUE(Profile().TimerChests.empty());
    EXPECT_LT(TapThroughTheReveal(), 10);
}

TEST_F(BagsTest, AWatchedVideoCutsTheWaitOnce) {
    Win("mediumbag");
    StartTimer();
    const auto wait = Waiting(0).GetTimeLeft();
    Play("set ads unavailable\ntap ChestSlot0/_rvButton\nwait 5");
    // No video was available, so just the few seconds spent waiting may be gone. The completed one
    // further down takes more than an hour off.
    EXPECT_GT(Waiting(0).GetTimeLeft(), wait - 1min);
    Play("set ads complete\ntap ChestSlot0/_rvButton\nwait 40");
    EXPECT_LT(Waiting(0).GetTimeLeft(), wait - 1h);
    EXPECT_NE(ErrorOf("tap ChestSlot0/_rvButton"), "");
}

TEST_F(BagsTest, TheTimerRunsOnWhileTheGameIsClosedAndSurvivesAClockSetBack) {
    Win("classicbag");
    StartTimer();
    Quit();
    // The clock goes back while the game is closed. The bag must still count as opening, and its
    // countdown must not show a minus sign.
    Play("skip -100\nuntil Screen_Start");
    EXPECT_EQ(Waiting(0).GetOpenState(), OPENING);
    EXPECT_THAT(Countdown(), testing::Not(testing::HasSubstr("-")));
    Quit();
    // Skipping 4 forward is enough to finish the bag although the clock went back by 100, so the
    // step back must not have been added to the wait.
    Play("skip 4\nuntil Screen_Start\ntap ChestSlot0/_openNowButton\nuntil PopupLootbox");
    EXPECT_TRUE(Profile().TimerChests.empty());
}

TEST_F(BagsTest, ABagThatFindsNoSlotIsOfferedForGems) {
    // Runs once more than there are slots, so the last bag finds none free. It is opened for gems,
    // and the slots stay full.
    for (int bag = 0; bag <= Bags().Config().MaxTimerChests; ++bag) Win("classicbag");
    Play("until PopupSkipTimer\ntap btn_buy\nuntil PopupLootbox");
    EXPECT_EQ(std::ssize(Profile().TimerChests), Bags().Config().MaxTimerChests);
}

TEST_F(BagsTest, TheFullScreenOpeningShowsEveryLineAndOneMoreBagForAVideo) {
    // The popup manager would answer the same event, so its handlers are removed and the view
    // created here is left to show the opening.
    ChestEvents::OnChestOpened.UnsubscribeAll(&*PopupManager::Instance());
    ChestOpeningView& view = Widgets::ChestOpeningViewTemplate().Instantiate(FindObjects("Popups").at(0));
    view.Self().SetActive(true);
    int done = 0;
    ASSERT_TRUE(Bags().OpenDefaultChest([&done] { ++done; }));
    Play("wait 1\ntap SkipButton\nuntil CollectButton\nset ads complete\ntap MoreButton\nwait 40");
    EXPECT_EQ(openings, 2);
    EXPECT_NE(ErrorOf("tap MoreButton"), "");
    Play("tap CollectButton");
    // The callback passed to OpenDefaultChest runs once, although the video opened a second bag
    // before the loot was collected.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Bags().ChestIsOpening);
}

TEST_F(BagsTest, ACardDealAfterABagIsShownWithoutOneAndClosesAtTheNextTap) {
    ASSERT_TRUE(Bags().OpenDefaultChest());
    TapThroughTheReveal();
    OpenShop();
    TapOffer("deal_1");
    Play("wait 3");
    EXPECT_THAT(Listed("texts"), testing::Contains("X8"));
    // The popup has already shown a bag in this test. None of its bag animators may still be live
    // when it shows a plain card.
    for (const auto& [id, bag] : Scenes::FindFirst<PopupLootbox>()->lootBoxesAnimators)
        EXPECT_FALSE(bag->IsLive()) << id;
    EXPECT_EQ(TapThroughTheReveal(), 1);
}

}  // namespace
