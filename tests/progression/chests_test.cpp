/*
 * Checks how chests are filled, opened, queued in slots and counted down, and what this leaves in
 * the profile and the preferences. Loot is tested twice: CardDraw directly with a config made by
 * hand, and GenerateChest with the game's own configs, where FaultOf judges each result. Chests
 * with a countdown sit in the profile's TimerChests, and the free chest has a place of its own
 * beside them.
 */
#include "engine/storage/preferences.h"
#include "progression/chests/card_draw.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/locked_chest.h"
#include "progression/chests/views/currency_icon_replacer.h"
#include "progression/deck/deck_manager.h"
#include "support/analytics_log.h"
#include "support/progression_test.h"

namespace {

using namespace std::chrono_literals;
using State = LockedChest::OpenState;
using Lines = std::vector<ChestLoot::Loot>;

constexpr auto kPlacement = TransactionPlacement::lootbox_end_of_level;

class ChestsTest : public ProgressionTest {
protected:
    static ChestsManager& Chests() { return *ChestsManager::Instance(); }
    static const ChestConfig& Chest(std::string_view id) { return *Chests().GetChestConfigFromID(id); }

    // Ten copies, with every promotion succeeding and every card eligible.
    static Lines DrawTen(int season, int differentCards) {
        ChestConfig chest;
        // The fraction is dropped and not rounded, so 10.9 gives ten copies.
        chest.CardAmountCurve = Curve::Constant(10.9f);
        chest.DifferentItemCount = differentCards;
        chest.newLootChance = 1.0f;
        chest.chanceToLootCharacter = 0.0f;
        return CardDraw(chest, *DeckManager::Instance(), 1.0f).Draw(season, season);
    }

    static std::array<int, 3> CopiesByTier(const Lines& lines) {
        std::array<int, 3> copies{};
        // The rarity's numeric value is the index, and at() throws for a rarity beyond the three
        // tiers instead of writing past the array.
        for (const auto& line : lines) copies.at(static_cast<size_t>(line.Config->Rarity)) += line.Amount;
        return copies;
    }
};

TEST_F(ChestsTest, PromotionsAreLimitedAndFallBackWhereATierHasNoCards) {
    // Season 8 has cards in every tier and splits ten copies into 8, 1 and 1. In season 1 the last
    // tier gives nothing and the middle one gets 2, and in season 0 all ten stay in the first, so
    // a promotion without a card to land on drops back and no copy is lost.
    EXPECT_EQ(CopiesByTier(DrawTen(8, 3)), (std::array{8, 1, 1}));
    EXPECT_EQ(CopiesByTier(DrawTen(1, 3)), (std::array{8, 2, 0}));
    EXPECT_EQ(CopiesByTier(DrawTen(0, 3)), (std::array{10, 0, 0}));
    EXPECT_THAT(DrawTen(8, 2), testing::SizeIs(3)) << "each tier gets one card even beyond the budget";
}

// What is wrong with the loot, or nothing.
const char* FaultOf(const ChestLoot& loot, int season, int league) {
    int copies = 0;
    Rarity latest = Rarity::Common;
    for (const auto& [amount, item] : loot.Loots) {
        if (amount < 1) return "an empty line";
        // exchange stores this line's rarity and returns the one before it, so equal neighbours
        // pass and a drop is a fault. The first line is compared with Common.
        if (item->Rarity < std::exchange(latest, item->Rarity)) return "lines out of order";
        // Characters are measured against the league and other cards against the season. The two
        // differ for season 100, which is tested with league 8.
        if (item->SeasonRequired() > (item->Rarity == Rarity::Character ? league : season)) return "a card too early";
        if (!item->CanBeLooted()) return "a starter card";
        // Characters and loot that is not a card stay out of the sum, as CardCopiesAtSeason is
        // compared with ordinary card copies alone.
        if (item->Rarity != Rarity::Character && dynamic_cast<const DeckCardGenericConfig*>(item)) copies += amount;
    }
    return copies == loot.Config->CardCopiesAtSeason(season) ? nullptr : "copies lost or made up";
}

class EverySeasonTest : public ChestsTest, public testing::WithParamInterface<int> {};

// A fresh deck is the hard case, since cards not yet owned may leave a pool empty.
TEST_P(EverySeasonTest, TenThousandChestsOfEachKindGiveExactlyWhatIsDue) {
    const int season = GetParam();
    const int league = Profile().lastLeagueNumber = std::min(season, 8);
    const int errorsBefore = Log::ErrorCount();
    Log::CloseFile();
    for (const auto& chest : Chests().Config()._configs) {
        // Such chests are not held to the season's number of copies, which FaultOf would demand of
        // them.
        if (chest->OnlyForcedLoots) continue;
        for (int i = 0; i < 10000; ++i) {
            // ASSERT_STREQ takes two null pointers as equal, so null means no fault, and a fault's
            // text is printed together with the chest's ID.
            ASSERT_STREQ(FaultOf(Chests().GenerateChest(*chest, season), season, league), nullptr) << chest->ID;
        }
    }
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

INSTANTIATE_TEST_SUITE_P(Loot, EverySeasonTest, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 100));

TEST_F(ChestsTest, TheFirstChestGivesACardToEquipAndPaysForItsUpgrade) {
    const AnalyticsLog analytics;
    int newCards = 0;
    int announcements = 0;
    ChestEvents::OnNewCardFound.Subscribe(&listener, [&] { ++newCards; });
    ChestEvents::OnChestOpened.Subscribe(&listener, [&] { ++announcements; });
    const auto loot = Chests().OpenChest(*Chests().Config().FirstChest(), kPlacement);
    ASSERT_TRUE(loot);
    const DeckCardInstance card = DeckManager::Instance()->GetCardInstance(loot->Loots.back().Config->ID).value();
    EXPECT_TRUE(card.CardIsNew() && card.CanUpgrade() && !card.IsSelected());
    EXPECT_FALSE(Preferences::Has("QZ_LAST_CHEST"));
    EXPECT_EQ(
        analytics.Named("card_collected").at(0)["properties"].Dump(),
        R"({"card_name":"visor","card_type":"hat","card_rarity":"Common","nb_received":3,)"
        R"("placement":"lootbox_end_of_level","purchase_type":"chest","current_balance":3,"current_card_level":1})");
    EXPECT_THAT(analytics.Named("item_transaction"), testing::SizeIs(2));

    // A successful opening leaves this flag set, and while it is set the next OpenChest is
    // refused.
    Chests().ChestIsOpening = false;
    EXPECT_TRUE(Chests().OpenChest(*Chests().Config().FirstChest(), kPlacement));
    // The same chest is opened twice: its card is new the first time only, while both openings are
    // announced.
    EXPECT_EQ(newCards, 1);
    EXPECT_EQ(announcements, 2);
}

TEST_F(ChestsTest, ARefusedOpeningChangesNothing) {
    const Log::Capture log;
    ASSERT_TRUE(Chests().OpenChest(Chest("ClassicBag"), kPlacement));
    // The snapshots and the subscription come after the opening that works, so they catch nothing
    // but the effects of the refused one.
    const int gold = Profile().currentGolds;
    const PreferenceTable preferences = Preferences::All();
    ChestEvents::OnChestOpened.Subscribe(&listener, [] { ADD_FAILURE(); });
    EXPECT_FALSE(Chests().OpenChest(Chest("kingbag"), kPlacement));
    EXPECT_EQ(Profile().currentGolds, gold);
    EXPECT_EQ(Preferences::All(), preferences);
    // Compares addresses: the chest was opened as ClassicBag and is found as classicbag, so the
    // lookup ignores case and gives back the same config.
    EXPECT_EQ(Chests().LastChestOpened(), &Chest("classicbag"));
    EXPECT_THAT(log.errors, testing::ElementsAre("Chest is already opening"));
}

TEST_F(ChestsTest, VictoriesFillTheSlotsAndTheSixthChestIsHandedOn) {
    // A reference, so the two delays below change the configuration the manager is using.
    ChestsGlobalConfig& rules = Chests().allChestConfigs.front();
    rules._mediumChestDelay = 10;
    rules._chestDelay = 3;
    std::shared_ptr<LockedChest> overflow;
    ChestEvents::OnChestDidNotFit.Subscribe(&listener, [&](std::shared_ptr<LockedChest> chest) { overflow = chest; });
    for (int level = 9; level <= 14; ++level) {
        Profile().currentLevel = level;
        // With a delay of 3, levels 9 and 12 are the ones in this range that report a chest.
        // CollectVictoryTimerChest hands one out at each level regardless, which makes six for
        // five slots.
        EXPECT_EQ(Chests().ChestAvailable(), level == 9 || level == 12);
        EXPECT_EQ(Chests().CollectVictoryTimerChest().ID, level == 14 ? "mediumbag" : "classicbag");
    }
    EXPECT_THAT(Profile().TimerChests, testing::SizeIs(5));
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->ChestID, "mediumbag");
}

TEST_F(ChestsTest, ACountdownRunsOnWhileTheGameIsClosed) {
    for (const char* id : {"classicbag", "classicbag", "bigbag"}) Chests().CollectTimerChest(Chest(id));
    EXPECT_EQ(Profile().TimerChests[0]->GetGemCostToOpen(), 27);
    EXPECT_EQ(Profile().TimerChests[2]->GetGemCostToOpen(), 108);
    Profile().TimerChests[1]->StartTimer();
    Profile().TimerChests[1]->ReduceTimerDuration(1h);
    EXPECT_TRUE(Preferences::Has("TIMER_SAVE_" + Profile().TimerChests[1]->_timer->ID));

    // Ends ten seconds short: 1h taken off and 2h - 10s gone by leave the chest counting at a
    // price of 1 gem. The 10s added further down bring the total to 3h and unlock it.
    wallClock += 2h - 10s;
    Boot();
    const LockedChest& counting = *Profile().TimerChests.at(1);
    EXPECT_TRUE(Chests().IsAnyChestOpeningExceptFreebag());
    EXPECT_EQ(counting.GetGemCostToOpen(), 1);
    wallClock += 10s;
    EXPECT_EQ(counting.GetOpenState(), State::UNLOCKED);
    EXPECT_EQ(counting.GetTimeLeft(), 0s);

    // Slot 0 holds a chest with the same ID, so the removal has to go by the chest itself.
    // Removing by ID could take the twin and leave the unlocked one at index 0.
    Chests().TimerChestOpened(counting);
    ASSERT_THAT(Profile().TimerChests, testing::SizeIs(2));
    EXPECT_EQ(Profile().TimerChests[0]->GetOpenState(), State::LOCKED) << "the twin without a timer stays";
}

TEST_F(ChestsTest, ThereIsOneFreeChestUntilItIsOpened) {
    Chests().CreateFirstFreeChest();
    const auto first = Profile().FreeChest;
    Chests().CreateFirstFreeChest();
    EXPECT_EQ(Profile().FreeChest, first);
    EXPECT_EQ(first->GetOpenState(), State::OPENING);
    // The free chest is OPENING from its creation, yet this check leaves it out.
    EXPECT_FALSE(Chests().IsAnyChestOpeningExceptFreebag());
    Chests().TimerChestOpened(*first);
    EXPECT_FALSE(Profile().FreeChest);
}

TEST_F(ChestsTest, AnIconReplacerFindsItsOwnImage) {
    Image& image = Spawn<Image>();
    // The replacer is given no reference to the image. It shares the image's object, and the icon
    // is in place once frames have run.
    image.Self().Add<GemIconReplacer>();
    RunFrames();
    EXPECT_EQ(image.GetSprite(), Chests().Config().GemIcon);
}

}  // namespace
