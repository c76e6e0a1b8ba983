/*
 * Plays the real shop through scripted taps and checks what each purchase does to balances, cards,
 * popups and offers. A test brings the game to a league, opens the shop, taps an offer and then
 * reads the profile, the visible texts and the objects on screen. Time moves only as the scripts
 * wait or skip, and skips are in hours, so countdowns can be checked to the minute. DailyDealsTest
 * adds restarts with another random seed and a changeable time zone, and PacksTest adds visits to
 * the start screen, where the pack billboards hang.
 */
#include "support/shop_test.h"

#include <cstdlib>

#include "app/app.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "progression/chests/chests_manager.h"
#include "progression/deck/deck_manager.h"
#include "progression/shop/views/daily_deals_view.h"
#include "support/analytics_log.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The store's result and the player's answer are varied separately: a willing store with a
// cancelled dialog must give as little as a failing store with a confirmed one. The balance
// returns to 0 before each case, so 500 can only come from that case's purchase.
TEST_F(ShopTest, AStorePurchaseGivesEverythingOrNothing) {
    StartAtLeague(1);
    OpenShop();
    const AnalyticsLog analytics;
    const struct {
        const char *store, *answer;
        int gems;
        const char* message;
    } cases[] = {{"succeed", "btn_Cancel", 0, "Purchase canceled!"},
                 {"fail", "btn_Confirm", 0, "Purchase canceled!"},
                 {"invalid", "btn_Confirm", 0, "Purchase canceled!"},
                 {"succeed", "btn_Confirm", 500, "Purchase completed!"}};
    for (const auto& expected : cases) {
        Play(fmt::format("profile currentGems 0\nset store {}", expected.store));
        TapOffer("gems_2");
        EXPECT_THAT(Listed("popups"), ElementsAre("IAPWaitView"));
        Play(fmt::format("tap {}\nuntil PopupInfo", expected.answer));
        EXPECT_EQ(Profile().currentGems, expected.gems) << expected.store;
        EXPECT_EQ(IsOffered("FlyingIcon"), expected.gems > 0);
        EXPECT_THAT(Listed("texts"), Contains(expected.message));
        Play("tap PopupInfo/closeButton\nwait 0.5");
        EXPECT_THAT(Listed("popups"), IsEmpty());
    }
    // Four attempts were made but one succeeded, so exactly one event may exist. The assertion
    // stops the test here if there is none, because the next line indexes the first entry.
    ASSERT_EQ(analytics.Named("PurchaseDone").size(), 1u);
    EXPECT_EQ(analytics.Named("PurchaseDone")[0]["properties"]["source"].As<std::string>(), "Shop");
}

// The offer costs 60 gems and gives 3500 gold. The middle case drops the balance to 59 while the
// question is open, so the price has to be checked again at the answer and not only at the tap.
TEST_F(ShopTest, GemsAreSpentOnlyAfterAYesAndOnlyIfTheyAreStillThere) {
    StartAtLeague(1);
    OpenShop();
    const struct {
        int gemsAtAnswer;
        const char* answer;
        int gems, gold;
    } cases[] = {{60, "closeButton", 60, 0}, {59, "_btnConfirm", 59, 0}, {60, "_btnConfirm", 0, 3500}};
    for (const auto& expected : cases) {
        Play("profile currentGems 60\nprofile currentGolds 0");
        TapOffer("gold_2");
        // The balance is set after TapOffer has opened the popup and before the answer is tapped;
        // setting it earlier would test the check at the tap instead.
        Play(fmt::format("profile currentGems {}\ntap PopupConfirmation/{}\nwait 0.5", expected.gemsAtAnswer,
                         expected.answer));
        EXPECT_EQ(Profile().currentGems, expected.gems);
        EXPECT_EQ(Profile().currentGolds, expected.gold);
    }
    EXPECT_THAT(Listed("texts"), testing::IsSupersetOf({"3500", "3 500"}));
}

// With both balances at 0, each tap must lead to an offer of the missing currency. The expected
// offer differs with the price: boosters_1 leads to gems_1, the dearer buy_kingbag to gems_6, and
// deal_1 to gold_1.
TEST_F(ShopTest, AnOfferThatIsTooDearLeadsToItsCurrency) {
    StartAtLeague(3);
    Play("profile currentGems 0\nprofile currentGolds 0\ntap btn_Consumables\nuntil PopupConsumables");
    Play("tap PopupConsumables/boosters_1/btnPurchase\nuntil Screen_Shop");
    EXPECT_THAT(Listed("popups"), IsEmpty());
    EXPECT_NO_THROW(playtest::TapPointOf("gems_1/btnPurchase"));

    TapOffer("deal_1");
    EXPECT_NO_THROW(playtest::TapPointOf("gold_1/btnPurchase"));
    TapOffer("buy_kingbag");
    EXPECT_NO_THROW(playtest::TapPointOf("gems_6/btnPurchase"));
}

TEST_F(ShopTest, AVideoOfferCountsWholeVideosAndThenRests) {
    StartAtLeague(1);
    OpenShop();
    Play("profile currentGems 0");
    const auto watch = [this](const char* ads) {
        Play(fmt::format("set ads {}", ads));
        TapOffer("video_gems");
        Play("wait 8");
    };
    // A skipped and an unavailable video add nothing, so three attempts leave the count at 1 of 2
    // and no gems are paid yet.
    for (const char* ads : {"skip", "unavailable", "complete"}) watch(ads);
    EXPECT_THAT(Listed("texts"), Contains("1/2"));
    EXPECT_EQ(Profile().currentGems, 0);

    watch("complete");
    // The second whole video pays 15 gems and starts a rest of eight hours. During it the button
    // refuses the tap, and the timer already reads 7h 59min because some seconds have passed.
    EXPECT_NE(ErrorOf("tap video_gems/btnPurchase"), "");
    EXPECT_EQ(Profile().currentGems, 15);
    EXPECT_THAT(Listed("texts"), Contains("7h 59min"));

    // After the rest the count begins anew: one more video shows 1/2 again, not a leftover of the
    // finished pair.
    Play("skip 8\nwait 0.1");
    watch("complete");
    EXPECT_THAT(Listed("texts"), Contains("1/2"));
}

TEST_F(ShopTest, EachConfigurationShowsTheSectionsThatAreOfUse) {
    const std::pair<const char*, Names> cases[] = {
        {"{}", {"StarterPack", "Chests", "GemCategory"}},
        {R"({"ShopConfiguration": {"minimalShop": false}, "GameConfiguration": {"consumablesEnabled": true}})",
         {"StarterPack", "LeagueOffers", "DailyDeals", "Chests", "GemCategory", "Boosters"}},
        {R"({"ShopConfiguration": {"minimalShop": false}, "GameConfiguration": {"metaEnabled": false}})",
         {"GemCategory", "btn_close"}}};
    // The game is quit before each Configure, so every configuration meets a fresh start and
    // nothing of the previous case's shop remains.
    for (const auto& [config, expected] : cases) {
        Quit();
        Configure(config);
        StartAtLeague(2);
        // Without the card game there is no tab bar, so the shop is reached by a button of its own
        // and has to offer btn_close as the way back.
        Play(App::Instance()->MetaEnabled ? "tap tabStore/tabButton" : "tap btn_shop");
        Play("until Screen_Shop");
        // Starts from all known sections and removes those not offered. The rest keep this order,
        // so the expected lists must be written in the same order.
        Names shown{"StarterPack", "LeagueOffers", "DailyDeals", "Chests", "GemCategory", "Boosters", "btn_close"};
        std::erase_if(shown, [](const std::string& name) { return !IsOffered("Screen_Shop/" + name); });
        EXPECT_EQ(shown, expected) << config;
        EXPECT_THAT(Listed("text_faults"), IsEmpty());
    }
    // Relies on the last case, the one without the card game, still being open: only there is
    // btn_close expected.
    Play("tap btn_close\nuntil Screen_Start");
}

class DailyDealsTest : public ShopTest {
public:
    // The time zone belongs to the whole process, so it is put back here, where it also happens
    // after a failed assertion. A variable that was not set before is removed, not left empty.
    ~DailyDealsTest() override { hostZone ? setenv("TZ", hostZone->c_str(), 1) : unsetenv("TZ"); }

protected:
    static DailyDealsView& View() { return *Scenes::FindFirst<DailyDealsView>(); }
    static const PurchaseConfig& Deal(int slot) { return View().Purchases.at(slot).PurchaseElement->Config(); }
    // Needs an open shop with a live free card; with none live, the end iterator would be
    // dereferenced.
    static std::string FreeCard() { return (*std::ranges::find_if(View().FreeCards, &Component::IsLive))->Config().ID; }

    // Entry 0 is the free card and entries 1 to 3 are the deals, so entry 1 belongs to the offer
    // named deal_1, which is slot 0.
    static Names Dealt() {
        Names cards{FreeCard()};
        for (int slot = 0; slot < 3; ++slot) cards.push_back(Deal(slot).CardConfig()->ID);
        return cards;
    }

    // The new seed matters: with the old one, a second roll could deal the same cards by repeating
    // the same random numbers, and a lost save would go unnoticed.
    void Reopen() {
        Quit();
        ++settings.engine.seed;
        OpenShop();
    }

    // Copied when the fixture is built, before a test changes TZ, because a later setenv may
    // invalidate the pointer that getenv returned.
    const std::optional<std::string> hostZone = getenv("TZ") ? std::optional(getenv("TZ")) : std::nullopt;
};

TEST_F(DailyDealsTest, TheyRollAtLocalMidnightAndNotOnARestart) {
    // In POSIX notation this is nine hours ahead of UTC. Local midnight then comes about three
    // hours after the start, which the skips of 2.9 and 0.1 hours below straddle.
    setenv("TZ", "EAST-9", 1);
    StartAtLeague(6);
    OpenShop();
    const Names first = Dealt();
    EXPECT_NE(first[1], first[2]);
    const int copies = DeckManager::Instance()->GetCardInstance(first[1])->Save->Amount();
    const int gold = Profile().currentGolds;
    TapOffer("deal_1");
    EXPECT_EQ(Profile().currentGolds, gold - 200);
    EXPECT_EQ(DeckManager::Instance()->GetCardInstance(first[1])->Save->Amount(), copies + 8);
    Reopen();
    // The free card is taken one run after the deal was bought, so both must be remembered through
    // restarts.
    TapOffer(FreeCard());

    Reopen();
    EXPECT_EQ(Dealt(), first);
    // Six minutes less the time already played are left, hence 5min. Both offers stay taken until
    // the day ends.
    Play("skip 2.9\nwait 0.1");
    EXPECT_THAT(View().Timer->Text(), testing::StartsWith("New deals in 5min"));
    EXPECT_FALSE(IsOffered("deal_1/btnPurchase") || IsOffered("FreeCard/btnPurchase"));
    Play("skip 0.1\nwait 0.1");
    EXPECT_TRUE(IsOffered("deal_1/btnPurchase") && IsOffered("FreeCard/btnPurchase"));
    EXPECT_NE(Dealt(), first);

    const Names second = Dealt();
    Reopen();
    // A day earlier than the stored roll must not count as a new day, or setting the clock back
    // would bring fresh deals.
    EXPECT_EQ(Dealt(), second) << "the clock is back in the day before";
}

TEST_F(DailyDealsTest, ARollForcedOnTheSameDaySellsNothingTwice) {
    StartAtLeague(6);
    OpenShop();
    const Names first = Dealt();
    TapOffer("deal_1");
    // Neither stored value can be used: no card has this ID and the index is negative. That forces
    // a new roll within the day, in which deal_1 must keep its sold card and the next slot must
    // not offer that card again.
    Preferences::SetString("QZ_Daily_ID_Deal_3", "retired");
    Preferences::SetInt("QZ_Free_Card_Index_", -7);
    Reopen();
    EXPECT_EQ(Dealt()[1], first[1]);
    EXPECT_NE(Dealt()[2], first[1]);
    EXPECT_TRUE(IsOffered("deal_1/Purchased"));
    EXPECT_TRUE(IsOffered("deal_3/btnPurchase"));
}

// A new profile has too few collected cards for every slot. The first deal gets one, and the
// second shows its empty state without a button.
TEST_F(DailyDealsTest, ASlotWithNoCollectedCardLeftOffersNothing) {
    OpenShop();
    EXPECT_EQ(Deal(0).CardConfig()->ID, "jog");
    EXPECT_TRUE(IsOffered("deal_2/NoOffer"));
    EXPECT_FALSE(IsOffered("deal_2/btnPurchase"));
}

class PacksTest : public ShopTest {
protected:
    // The name of the one that is up.
    static std::string Billboard() {
        // Throws when the parent object is missing, so "none" means that the parent exists and all
        // its children are inactive.
        for (const auto& billboard : playtest::FindObjects("packBillboards").at(0)->ChildHandles()) {
            if (billboard->IsActive()) return billboard->name;
        }
        return "none";
    }

    // Going through the shop and back enters the start screen anew, which is when billboards and
    // popups are brought up to date.
    void Revisit() {
        OpenShop();
        Play("tap tabMain/tabButton\nuntil Screen_Start\nwait 0.5");
    }
};

TEST_F(PacksTest, ALeaguesPackLastsTwoDaysFromItsUnlock) {
    StartAtLeague(6);
    EXPECT_THAT(Listed("popups"), IsEmpty()) << "too late for the starter pack";
    // 48 hours less 47 leaves one, and the moments already played turn it into 00:59.
    Play("skip 47\nwait 0.1");
    EXPECT_THAT(Listed("texts"), Contains(testing::StartsWith("00:59:")));
    Revisit();
    EXPECT_EQ(Billboard(), "league_pack_6");

    Play("skip 1\nwait 0.1");
    EXPECT_THAT(Listed("texts"), Contains("Ends now!"));
    Revisit();
    EXPECT_EQ(Billboard(), "none");

    // The clock stands 48 hours after the start, so going back 49 puts it one hour before the
    // unlock.
    Game().SkipTime(std::chrono::hours(-49));
    OpenShop();
    EXPECT_FALSE(IsOffered("LeagueOffers")) << "unlocked in the future";
}

TEST_F(PacksTest, ANewLeaguesPackOpensOnceAndIsGoneWhenBought) {
    StartAtLeague(3);
    // Set once by hand; the second Revisit shows that opening the popup has used it up.
    App::Instance()->JustUnlockedLeague = true;
    Revisit();
    EXPECT_THAT(Listed("texts"), Contains("Sunset Pack"));
    EXPECT_THAT(Listed("popups"), ElementsAre("PopupShop"));
    Play("tap PopupShop/closeButton\nwait 0.5");
    Revisit();
    EXPECT_THAT(Listed("popups"), IsEmpty());

    const int gold = Profile().currentGolds;
    Play(
        "tap league_pack_3/btnPack\nuntil PopupShop\ntap PopupShop/btnPurchase\nwait 0.6\ntap btn_Confirm\nuntil "
        "PopupInfo");
    EXPECT_EQ(Profile().currentGolds, gold + 20'000);
    // The starter pack takes the billboard as soon as the league pack is bought.
    EXPECT_EQ(Billboard(), "starter_pack");
    Quit();
    OpenShop();
    EXPECT_FALSE(IsOffered("LeagueOffers"));
}

TEST_F(PacksTest, TheStarterPackComesBackWithOneCountdownUntilItIsBought) {
    playtest::StartAtLeague(Game(), 2);
    Play("profile finishEquipTutorialTimestamp 0\nuntil PopupShop");
    // The pack lasts 24 hours, so after three the countdown reads 20:59. Two matches are required
    // because billboard and popup must show the same time.
    Play("skip 3\nwait 0.1");
    EXPECT_THAT(Listed("texts"), Contains(testing::StartsWith("20:59:")).Times(2)) << "the billboard's and the popup's";

    Play("tap PopupShop/closeButton\nwait 0.5");
    // Removing the chest and creating the first one again renews the offer, so the countdown
    // returns to 23:59 rather than going on from 20:59.
    Profile().FreeChest = nullptr;
    ChestsManager::Instance()->CreateFirstFreeChest();
    Play("tap starter_pack/btnPack\nuntil PopupShop");
    EXPECT_THAT(Listed("texts"), Contains(testing::StartsWith("23:59:")).Times(2)) << "a new free chest renews it";

    Play("tap PopupShop/btnPurchase\nwait 0.6\ntap btn_Confirm\nuntil PopupInfo");
    Quit();
    Play("until Screen_Start");
    EXPECT_THAT(Listed("popups"), IsEmpty());
    OpenShop();
    EXPECT_FALSE(IsOffered("StarterPack"));
}

}  // namespace
