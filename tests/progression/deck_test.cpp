/*
 * Checks what a fresh deck wears, how upgrades are paid for and stored, how stored values out of
 * range are read, and that the running Stats stay correct. Tests reach a card through a
 * DeckCardInstance, whose Save holds the owned copies. Boot loads the deck again from the
 * preferences, so keys written before it act as an old save, and values read after it show what
 * was kept.
 */
#include <climits>

#include "engine/storage/preferences.h"
#include "progression/deck/deck_events.h"
#include "progression/deck/deck_manager.h"
#include "support/analytics_log.h"
#include "support/progression_test.h"

namespace {

class DeckTest : public ProgressionTest {
protected:
    static DeckManager& Deck() { return *DeckManager::Instance(); }
    // value() throws for an ID the deck does not know, which ends the test at that point.
    static DeckCardInstance Card(std::string_view id) { return Deck().GetCardInstance(id).value(); }
    static std::string Worn(CardClass cardClass, int slot) { return Deck().GetSelectedCardOfType(cardClass, slot)->ID; }
};

TEST_F(DeckTest, AFreshDeckWearsTwoCharactersAndTheStarterCards) {
    EXPECT_NE(Worn(CardClass::Character, 0), Worn(CardClass::Character, 1));
    EXPECT_EQ(Worn(CardClass::Hat, 0), "sweatband");
    // Both characters wear the same starter hat: slot 0 is checked through the deck, slot 1
    // through its stored key.
    EXPECT_EQ(Preferences::GetString("QZ_DeckSave_Selected_Volley.HatCardConfig_1"), "sweatband");
    EXPECT_EQ(Card("sweatband").Save->Amount(), 1);
    EXPECT_FALSE(Card("visor").IsUnlocked());
    EXPECT_EQ(Deck().CardAmount(), std::ssize(Deck().GetAllCollectedCards()));
}

TEST_F(DeckTest, AnUpgradeIsPaidAtTheOldLevelReportedAndKept) {
    const DeckCardInstance card = Card("bandana");
    ASSERT_EQ(card.GetPowerLevel(), 2) << "a rare card starts higher";
    // Costs are indexed by the level being left, and the card stands at level 2.
    const int copies = card.Config->cardUpgradePriceInCards.costs[2];
    const int price = card.Config->cardUpgradePriceInGolds.costs[2];
    Profile().currentGolds = price + 5;
    // One copy short although the gold suffices, so the first DoUpgrade must take nothing.
    Deck().CollectCards("bandana", copies - 1);
    card.DoUpgrade();
    EXPECT_FALSE(card.CanUpgrade());
    EXPECT_TRUE(card.CanUpgradeWithRV());

    const AnalyticsLog analytics;
    // Copies now number (copies - 1) + 2 = copies + 1, which leaves one after the upgrade.
    Deck().CollectCards("bandana", 2);
    card.ForceSelect(1);
    card.DoUpgrade();
    EXPECT_EQ(
        analytics.Named("card_upgraded").at(0)["properties"].Dump(),
        R"({"card_name":"bandana","card_type":"hat","card_rarity":"Rare","new_card_level":3,"cards_left_after_upgrade":1})");
    const DataNode payment = analytics.Named("item_transaction").at(0);
    EXPECT_EQ(payment["placement"].As<std::string>(), "card_upgrade");
    EXPECT_EQ(payment["balance"].As<float>(), 2 * price + 5);

    const DeckStats stats = Deck().Stats;
    Boot();
    EXPECT_EQ(Profile().currentGolds, 5);
    // The stored level counts from the card's starting level: power level 3 less the 2 it began
    // with is 1.
    EXPECT_EQ(Preferences::GetInt("QZ_DeckSave_Cardlvl_bandana"), 1);
    EXPECT_EQ(Preferences::GetInt("QZ_DeckSave_CardAmount_bandana"), 1);
    EXPECT_EQ(Card("bandana").GetCurrentSelectedIndex(), 1);
    EXPECT_EQ(Deck().Stats, stats);
}

TEST_F(DeckTest, StoredNonsenseIsBroughtIntoRange) {
    Preferences::SetInt("QZ_DeckSave_Cardlvl_shark", INT_MAX);
    Preferences::SetInt("QZ_DeckSave_CardAmount_shark", INT_MAX);
    Preferences::SetInt("QZ_DeckSave_Cardlvl_cap", -4);
    Preferences::SetInt("QZ_DeckSave_CardAmount_cap", -9);
    Preferences::SetInt("QZ_DeckSave_IsNew_tank", 1);
    Preferences::SetString("QZ_DeckSave_Selected_Volley.HatCardConfig_0", "tee");
    Boot();
    const DeckCardInstance shark = Card("shark");
    // One more copy on top of INT_MAX has to stay at INT_MAX and not wrap round to a negative
    // amount.
    Deck().CollectCards("shark", 1);
    EXPECT_EQ(shark.Save->Amount(), INT_MAX);
    EXPECT_EQ(shark.GetPowerLevel(), shark.GetMaxLevel());
    // At the top level the card asks for 1 copy at a price of 0, and still reports too few copies
    // although it owns INT_MAX.
    EXPECT_EQ(std::pair(shark.UpgradeCardsNeeded(), shark.UpgradePrice()), std::pair(1, 0));
    EXPECT_FALSE(shark.HasEnoughCardsToUpgrade());
    EXPECT_EQ(std::pair(Card("cap").GetPowerLevel(), Card("cap").Save->Amount()), std::pair(1, 0));
    // Nothing but the new mark was stored for this card, with no amount beside it, and the mark
    // alone does not count.
    EXPECT_FALSE(Card("tank").CardIsNew());
    EXPECT_EQ(Worn(CardClass::Hat, 0), "sweatband");
}

TEST_F(DeckTest, AnUnknownCardOrSlotChangesNothing) {
    const Log::Capture log;
    DeckEvents::OnSelectionChanged.Subscribe(&listener, [] { ADD_FAILURE(); });
    const DeckStats before = Deck().Stats;
    Deck().ForceSelect(CardClass::Hat, "nonesuch", 0);
    Deck().ForceSelect(CardClass::Hat, "tee", 0);
    Deck().ForceSelect(CardClass::Hat, "cap", 2);
    EXPECT_EQ(Deck().Stats, before);
    EXPECT_FALSE(Deck().GetSelectedCardOfType(CardClass::Hat, 2));
    // The unknown ID and the card that is no hat are ignored without an error; the slot past the
    // end is the one call that logs.
    EXPECT_THAT(log.errors, testing::ElementsAre("Trying to save index 2 in a 2 parameters list"));
}

TEST_F(DeckTest, RunningTotalsEqualAFreshSumAfterAnyEquipsSwapsAndUpgrades) {
    Random random(4);
    for (int step = 0; step < 5000; ++step) {
        const DeckCardInstance card = Card(UsefulExtensions::GetRandom(Deck().GlobalConfig->AllConfigs)->ID);
        const CardClass cardClass = card.Config->Class();
        // The code below uses 1 - slot for the other character, which needs slot to be 0 or 1.
        const int slot = random.Int(0, 2);
        // About 5 steps in 100 set a level outright; the rest divide evenly, roughly 47.5 each,
        // between upgrades and equips.
        if (random.Chance(0.05f)) {
            card.SetLevel(random.Int(0, 20));
        } else if (random.Chance(0.5f)) {
            Deck().CollectCards(card.Config->ID, card.UpgradeCardsNeeded());
            card.DoUpgrade();
        } else {
            // If the other character wears this card, that character first takes the one worn in
            // slot, so the two swap and the card is not worn twice.
            if (card.IsSelectedByCharacter(1 - slot)) Deck().ForceSelect(cardClass, Worn(cardClass, slot), 1 - slot);
            card.ForceSelect(slot);
        }
        // Compared after every step, so a failure names the first step at which the running totals
        // went wrong.
        ASSERT_EQ(Deck().Stats, DeckStats::Init()) << "at step " << step;
    }
}

}  // namespace
