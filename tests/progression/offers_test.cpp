/*
 * Checks the shop's offers from price tag to payout: how old prices, timers and cool-downs are
 * worked out, when a purchase is refused, and what a reward adds to the profile. The tests fill in
 * a config and the shared Profile(), call one step such as DoPurchase, GiveRewards or
 * OnPurchaseComplete, then read back the profile or the events raised.
 */
#include <gmock/gmock.h>

#include "app/config/remote_config_loader.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/chests_manager.h"
#include "progression/deck/deck_manager.h"
#include "progression/shop/rv_purchase_config.h"
#include "progression/shop/shop_events.h"
#include "progression/shop/stored_date.h"
#include "progression/shop/talvex_iap_manager.h"
#include "progression/shop/views/fake_day_timer.h"
#include "progression/shop/wallet_offers.h"
#include "support/analytics_log.h"
#include "support/progression_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using OffersTest = ProgressionTest;

TEST_F(OffersTest, TheOldPriceUndoesTheDiscount) {
    GemPurchaseConfig gems;
    gems.Price = 80;
    IAPPurchaseConfig pack;
    pack.ID = "starter_pack";
    const struct {
        int percentOff;
        const char *gems, *store;
    } cases[] = {{20, "100", "$3.99"}, {70, "266", "$9.99"}, {100, "80", "$2.99"}};
    for (const auto& expected : cases) {
        gems.PercentOff = pack.PercentOff = expected.percentOff;
        EXPECT_EQ(gems.GetOldPrice(), expected.gems);
        EXPECT_EQ(pack.GetOldPrice(), expected.store);
    }
}

TEST_F(OffersTest, TheRemoteIndexChoosesAmongAnOffersSetsOrElseTheFirst) {
    const OfferSets sets{std::make_shared<PurchaseConfig>(), std::make_shared<PurchaseConfig>()};
    // Two sets make 0 and 1 the valid indexes; 5 and -1 lie outside and fall back to 0.
    for (const auto& [index, expected] : {std::pair{1, 1}, {5, 0}, {-1, 0}}) {
        RemoteConfigLoader::EconomyConfig->GlobalConfigurationIndex = index;
        EXPECT_EQ(&LiveOffer(sets), sets[expected].get()) << index;
    }
}

TEST_F(OffersTest, TheDayTimerCountsDownToMidnightUtc) {
    Object& object = Object::Create("Timer");
    const auto& label = object.Add<TextLabel>();
    object.Add<FakeDayTimer>();
    const Moment midnight = std::chrono::sys_days(2030y / 1 / 2);
    for (const auto& [now, text] :
         {std::pair{midnight, "00:00:00"}, {midnight - 1s, "00:00:01"}, {midnight + 1h, "23:00:00"}}) {
        // A fixed source replaces the fixture's moving clock, so the frame that updates the label
        // adds nothing to the time.
        WallClock::SetSource([now = now] { return now; });
        RunFrames();
        EXPECT_EQ(label.Text(), text);
    }
}

TEST_F(OffersTest, ATimeIsWrittenInItsLargestUnits) {
    // Days appear only beyond 24 hours: 53h is 2 * 24 + 5, while 24h stays in hours. Smaller units
    // are cut off, not rounded, so 1h - 1ms is still 59min 59s.
    const std::pair<std::chrono::milliseconds, const char*> cases[] = {
        {53h, "2d 05h"},    {24h, "24h 00min"}, {3h + 5min + 9s, "3h 05min"}, {1h, "1h 00min"}, {1h - 1ms, "59min 59s"},
        {1min, "1min 00s"}, {45s, "45s"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(RVPurchaseConfig::ToTimerString(span, false), text);
    EXPECT_EQ(RVPurchaseConfig::ToTimerString(45s, true), "0h 00min");
}

TEST_F(OffersTest, AnUnreadableCoolDownIsOver) {
    RVPurchaseConfig offer;
    offer.ID = "gift";
    // The last two are the largest signed 64-bit integer and a number beyond it, so neither may
    // turn into a date that blocks the offer.
    for (const char* stored : {"", "0", "soon", "-5", "9223372036854775807", "99999999999999999999"}) {
        Preferences::SetString("QZ_RVPur_Rst_gift", stored);
        EXPECT_TRUE(offer.CanPurchase()) << stored;
    }
    // A readable date in the future does block, which shows that the loop above wrote to the key
    // the offer reads.
    StoredDate::Write("QZ_RVPur_Rst_gift", WallClock::Now() + 1h);
    EXPECT_FALSE(offer.CanPurchase());
}

TEST_F(OffersTest, ThePriceAndTheMarkAreCheckedAtPayment) {
    MoneyPurchaseConfig offer;
    offer.Price = 100;
    offer.OnlyOnce = true;
    offer.PlayerPref = "once";
    const auto sales = [&](int gold) {
        Profile().currentGolds = gold;
        int count = 0;
        offer.DoPurchase([&] { ++count; }, {}, "Shop");
        return std::pair(count, Profile().currentGolds);
    };
    // One gold short is refused and nothing is taken; the exact price is enough and leaves 0.
    EXPECT_EQ(sales(99), std::pair(0, 99));
    EXPECT_EQ(sales(100), std::pair(1, 0));
    // From here the mark alone refuses the sale, since 500 covers the price.
    offer.SetAlreadyBought(true);
    EXPECT_EQ(sales(500), std::pair(0, 500));
}

TEST_F(OffersTest, ALargerRewardFliesInFewerIcons) {
    std::vector<int> icons;
    for (auto* flight : {&ShopEvents::OnMoneyAnim, &ShopEvents::OnGemsAnim}) {
        flight->Subscribe(&listener, [&](int count) { icons.push_back(count); });
    }
    PurchaseConfig offer;
    // Gold is reported before gems, and a count of zero raises no event, so five offers give eight
    // entries: 150 and 10, 20 and 25, 30 and 50, then 50, then 70.
    for (const auto& [gold, gems] : {std::pair{150, 10}, {4'000, 80}, {6'000, 150}, {200'000, 0}, {2'000'000, 0}}) {
        offer.MoneyCount = gold;
        offer.GemsCount = gems;
        TalvexIAPManager::GiveRewards(offer);
    }
    EXPECT_THAT(icons, ElementsAre(150, 10, 20, 25, 30, 50, 50, 70));
}

TEST_F(OffersTest, EveryKindOfRewardIsGivenAndReported) {
    DeckManager& deck = *DeckManager::Instance();
    PurchaseConfig offer;
    offer.MoneyCountIsLastLeagueReward = true;
    offer.StaminaConsumableAmount = 2;
    offer.UnlockAllCards = true;
    offer._cardConfig = deck.GetCardConfig("champion");
    offer.CardAmount = 3;
    offer.Placement = TransactionPlacement::shop_rv;
    Profile().lastLeagueNumber = 3;
    Profile().currentGolds = 0;
    const AnalyticsLog analytics;
    TalvexIAPManager::GiveRewards(offer);

    EXPECT_EQ(Profile().currentGolds, 900);
    EXPECT_EQ(Profile().staminaConsumableCount, 2);
    // The unlock accounts for one card and CardAmount for three; sol gets the unlock's card alone.
    EXPECT_EQ(deck.GetCardInstance("champion")->Save->Amount(), 4);
    EXPECT_EQ(deck.GetCardInstance("sol")->Save->Amount(), 1);
    EXPECT_EQ(analytics.Named("item_transaction").front()["placement"].As<std::string>(), "shop_rv");
}

TEST_F(OffersTest, APaidChestIsGivenWhileAnotherIsStillOnShow) {
    PurchaseConfig offer;
    offer.Chest = ChestsManager::Instance()->Config().DefaultChest();
    int opened = 0;
    ChestEvents::OnChestOpened.Subscribe(&listener, [&] { ++opened; });
    TalvexIAPManager::GiveRewards(offer);
    TalvexIAPManager::GiveRewards(offer);
    EXPECT_EQ(opened, 2);
}

TEST_F(OffersTest, TheStoreCannotGrantAnUnknownProductOrAPackTwice) {
    std::vector<bool> outcomes;
    ShopEvents::IAPDone.Subscribe(&listener, [&](bool success) { outcomes.push_back(success); });
    Profile().currentGems = 0;
    // The repeated pack still counts as a success, but its gems are not added again.
    for (const char* id : {"nothing", "starter_pack", "starter_pack"}) {
        TalvexIAPManager::Instance()->OnPurchaseComplete({.id = id}, services::PurchaseValidation::Restored);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true, true));
    // Clearing the live value first means that the 300 can come only from the saved game.
    Profile().currentGems = 0;
    SaveManager::LoadGame();
    EXPECT_EQ(Profile().currentGems, 300) << "saved at once";
}

TEST_F(OffersTest, TheStoreSellsEveryRealMoneyOfferUnderItsTitle) {
    for (const auto& offer : TalvexIAPManager::Instance()->PurchaseConfigs) {
        const auto product = services::Store::FindProduct(offer->ID);
        // This has to be an ASSERT, because the lines below dereference the product.
        ASSERT_TRUE(product) << offer->ID;
        EXPECT_TRUE(Localization::IsTranslated(product->title)) << offer->ID;
        EXPECT_EQ(product->type == services::ProductType::NonConsumable, offer->OnlyOnce) << offer->ID;
    }
}

}  // namespace
