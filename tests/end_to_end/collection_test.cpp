/*
 * Upgrades and equips through the screens, then checks the profile, the deck and in some tests the
 * player on court. With cards, OpenList must come before OpenDetails, because the card has to be
 * in the list on screen. Without them, Configure switches metaEnabled off before the game starts
 * and the upgrade panel does the selling. Gold and gems are often set to exact amounts, so that a
 * price taken twice or not at all shows in the result.
 */
#include "engine/ui/fade_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "kit/ui/popup.h"
#include "match/court/court_side.h"
#include "match/player/auto_movement.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "menus/upgrades/upgrade_panel.h"
#include "progression/deck/deck_manager.h"
#include "support/shop_test.h"

namespace {

class CollectionTest : public ShopTest {
protected:
    static DeckManager& Deck() { return *DeckManager::Instance(); }
    // An unknown id makes value() throw, so a wrong card name fails here and not in a later check.
    static DeckCardInstance Card(const char* id) { return Deck().GetCardInstance(id).value(); }
    // Needs a running match, as it reads the movement component of the first player on the bottom
    // side.
    static int SpeedLevelOnCourt() {
        return GameManager::Instance()->bottomSide->Players()[0]->Self().GetInChildren<AutoMovement>()->SpeedLevel();
    }

    void OpenList(const std::string& slot) { Play("until Screen_Collection\nwait 0.5\ntap " + slot + "\nwait 0.6"); }
    void OpenDetails(const std::string& id) {
        const Handle<Object> card = playtest::FindObjects("card_" + id).at(0);
        // The card may lie outside the visible part of the list. It is centred and given 0.6
        // seconds to get there, so that the tap can reach it.
        card->GetInParents<ScrollView>()->CenterOn(*card);
        Play("wait 0.6\ntap card_" + id + "\nuntil PopupGearStats");
        EXPECT_THAT(Listed("text_faults"), testing::IsEmpty());
    }
};

TEST_F(CollectionTest, ANewCardIsUpgradedOnceForItsPriceAlsoThroughTheMissingGoldPopup) {
    StartAtLeague(1);
    Deck().CollectCards("bandana", 200);
    const DeckCardInstance card = Card("bandana");
    // Marked as new by hand; opening the details has to clear the mark.
    card.SetCardIsNew(true);
    const int level = card.GetPowerLevel();
    // The copies that should be left after one upgrade. They and the price are read before the
    // tap, since both are taken from the card's current state.
    const int copies = card.Save->Amount() - card.UpgradeCardsNeeded();
    Profile().currentGolds = card.UpgradePrice();
    Play("tap tabLineup/tabButton");
    OpenList("card_Character1_Head");
    OpenDetails("bandana");
    EXPECT_FALSE(card.CardIsNew());

    Play("tap upgradeButton");
    // The second tap may be refused or accepted, so its error is ignored. What counts is that
    // level, copies and gold have changed for a single upgrade.
    ErrorOf("tap upgradeButton");
    EXPECT_EQ(card.GetPowerLevel(), level + 1);
    EXPECT_EQ(card.Save->Amount(), copies);
    EXPECT_EQ(Profile().currentGolds, 0);

    const int gems = Profile().currentGems;
    // Without gold the tap leads to PopupMoreCoins, where gems pay for what is missing and the
    // upgrade goes through. The gold is 0 again afterwards, so no surplus was bought.
    Play("wait 2.5\ntap upgradeButton\nuntil PopupMoreCoins\ntap btnGem\nwait 2.5");
    EXPECT_EQ(card.GetPowerLevel(), level + 2);
    EXPECT_EQ(Profile().currentGolds, 0);
    EXPECT_LT(Profile().currentGems, gems);

    Play("tap PopupGearStats/closeButton\nwait 1");
    OpenDetails("bandana");
    // The flash of the earlier upgrade must not still be visible when the details are opened
    // again.
    EXPECT_EQ(FadeGroup::Of(*playtest::FindObjects("gearCard/Flash").at(0)).alpha, 0.0f);
}

TEST_F(CollectionTest, TheEditedCharactersStatsGoDownToItsListAndBothComeBackOverTheHeads) {
    StartAtLeague(1);
    Play("tap tabLineup/tabButton\nuntil Screen_Collection\nwait 0.5");
    const Handle<Object> first = playtest::FindObjects("statPanels/Stats1").at(0);
    const Handle<Object> second = playtest::FindObjects("statPanels/Stats2").at(0);
    const auto centre = [](const Handle<Object>& panel) { return UiRect::Of(*panel).WorldRect().Center(); };
    const Vec2 overFirst = centre(first);
    const Vec2 overSecond = centre(second);
    // The scale over the head, taken from the second panel, is what both panels must return to at
    // the end.
    const float smaller = second->LocalScale().x;
    EXPECT_TRUE(playtest::IsOnScreen(*first) && playtest::IsOnScreen(*second));

    Play("tap card_Character2_Body\nwait 0.1");
    EXPECT_TRUE(first->IsActive()) << "it fades out";
    EXPECT_GT(second->SiblingIndex(), first->SiblingIndex()) << "behind the one that stays";
    Play("wait 0.5");
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(playtest::IsOnScreen(*second));
    // The panel that stays moves to the middle between the two heads, drops by more than 200 and
    // grows by more than half.
    EXPECT_NEAR(centre(second).x, (overFirst.x + overSecond.x) / 2.0f, 1.0f);
    EXPECT_LT(centre(second).y, overSecond.y - 200.0f);
    EXPECT_GT(second->LocalScale().x, 1.5f * smaller);

    Play("tap cardSelectBackBtn\nwait 0.1");
    // An alpha strictly between 0 and 1 after 0.1 seconds shows that the panel fades in and does
    // not jump back.
    EXPECT_GT(FadeGroup::Of(*first).alpha, 0.0f);
    EXPECT_LT(FadeGroup::Of(*first).alpha, 1.0f);
    Play("wait 0.5");
    for (const auto& [panel, place] : {std::pair(first, overFirst), {second, overSecond}}) {
        EXPECT_TRUE(playtest::IsOnScreen(*panel));
        EXPECT_EQ(FadeGroup::Of(*panel).alpha, 1.0f);
        EXPECT_LT(glm::distance(centre(panel), place), 0.5f);
        EXPECT_EQ(panel->LocalScale().x, smaller);
    }
}

TEST_F(CollectionTest, APopupOverTheCardDetailsDimsThemFullyAndOnlyWhileItIsOver) {
    const auto dim = [](const char* popup) {
        return playtest::FindObjects(popup).at(0)->Get<Popup>()->backdrop->color.a;
    };
    StartAtLeague(1);
    Deck().CollectCards("bandana", 200);
    Play("profile currentGolds 0\ntap tabLineup/tabButton");
    OpenList("card_Character1_Head");
    OpenDetails("bandana");
    // The dim of the details with no popup over or under them. Later values are compared with this
    // one, so the test does not depend on its exact number.
    const float alone = dim("PopupGearStats");
    EXPECT_LT(alone, 1.0f);

    Play("tap upgradeButton\nuntil PopupMoreCoins");
    EXPECT_EQ(dim("PopupMoreCoins"), 1.0f);
    EXPECT_EQ(dim("PopupGearStats"), alone);

    // The same popups are opened a second time, to see that the full dim of the first round has
    // not stuck to the details.
    Play("tap PopupMoreCoins/closeButton\nwait 1\ntap PopupGearStats/closeButton\nwait 1");
    OpenDetails("bandana");
    EXPECT_EQ(dim("PopupGearStats"), alone);
    Play("tap upgradeButton\nuntil PopupMoreCoins");
    EXPECT_EQ(dim("PopupMoreCoins"), 1.0f);
}

TEST_F(CollectionTest, AnEquippedCardCanBeSwappedAndCountsInTheNextMatch) {
    StartAtLeague(1);
    Deck().CollectCards("waves", 1);
    // What the first character wears now should end up on the second one after the swap.
    const std::string firstWore = Deck().GetSelectedCardOfType(CardClass::Workout, 0)->ID;
    Play("tap tabLineup/tabButton");
    OpenList("card_Character2_Workout");
    OpenDetails("waves");
    // Contains compares whole texts, so "Equipped" does not pass for "Equip" and the button's two
    // states can be told apart.
    EXPECT_THAT(Listed("texts"),
                testing::AllOf(testing::Contains("Equip"), testing::Not(testing::Contains("Equipped"))));
    Play("tap equipButton\nwait 0.6");
    EXPECT_EQ(Card("waves").GetCurrentSelectedIndex(), 1);
    OpenDetails("waves");
    EXPECT_THAT(Listed("texts"),
                testing::AllOf(testing::Contains("Equipped"), testing::Not(testing::Contains("Equip"))));
    Play("tap PopupGearStats/closeButton\nwait 0.6\ntap cardSelectBackBtn");

    OpenList("card_Character1_Workout");
    OpenDetails("waves");
    EXPECT_THAT(Listed("texts"), testing::Contains("Equip"));
    // The other character wears the card, so equipping it asks for a yes first.
    Play("tap equipButton\nuntil yesButton\nwait 0.5\ntap yesButton\nwait 0.6");
    EXPECT_EQ(Card("waves").GetCurrentSelectedIndex(), 0);
    EXPECT_EQ(Deck().GetSelectedCardOfType(CardClass::Workout, 1)->ID, firstWore);

    // Copied before the restart. Equal stats afterwards show that the swap was saved, and the
    // speed entry must also be the level the player on court moves with.
    const std::vector<int> stats = Deck().Stats.GetPlayerStats(0);
    Quit();
    Play("until Screen_Start\nmatch start");
    EXPECT_EQ(Deck().Stats.GetPlayerStats(0), stats);
    EXPECT_EQ(SpeedLevelOnCourt(), stats.at(static_cast<size_t>(StatType::Speed)));
}

TEST_F(CollectionTest, AnEquippedHatIsWornAfterARestart) {
    StartAtLeague(1);
    Deck().CollectCards("crown", 1);
    Play("tap tabLineup/tabButton");
    OpenList("card_Character2_Head");
    OpenDetails("crown");
    Play("tap equipButton\nwait 0.6");
    Quit();
    Play("until Screen_Start\nmatch start");
    // Index 1 is the second character, the one whose Head slot was opened above.
    EXPECT_EQ(Profile().currentSkinHatNames[1], Card("crown").Config->Name);
}

TEST_F(CollectionTest, WithoutCardsUpgradesAreBoughtWhileTheGoldLastsAndCountInTheMatch) {
    Configure(R"({"GameConfiguration": {"metaEnabled": false}})");
    StartAtLeague(1);
    const UpgradePanel& panel = *playtest::FindObjects("upgradePanelObject").at(0)->Get<UpgradePanel>();
    // A cost beyond the range of int is held at the largest int. If it wrapped round, it could
    // come out small or negative and be affordable.
    EXPECT_EQ(panel.CalculateCost(100000), std::numeric_limits<int>::max());
    // Enough for the first two upgrades with 1 gold to spare. Of the four clicks the last two must
    // be refused, which leaves 1 gold and speed level 2 in the match.
    Profile().currentGolds = panel.CalculateCost(0) + panel.CalculateCost(1) + 1;
    for (int click = 0; click < 4; ++click) panel.rows[1].button->OnClick.Raise();
    EXPECT_EQ(Profile().currentGolds, 1);
    Play("match start");
    EXPECT_EQ(SpeedLevelOnCourt(), 2);
}

TEST_F(CollectionTest, AnUpgradeThatNeitherGoldNorGemsCoverLeadsToTheGemShop) {
    StartAtLeague(1);
    Deck().CollectCards("bandana", 200);
    // With neither gold nor gems, the gem button of PopupMoreCoins has nothing to pay with and
    // leads to the shop.
    Play("profile currentGolds 0\nprofile currentGems 0\ntap tabLineup/tabButton");
    OpenList("card_Character1_Head");
    OpenDetails("bandana");
    Play("tap upgradeButton\nuntil PopupMoreCoins\ntap btnGem\nuntil Screen_Shop\nwait 0.5");
    // All 200 copies are still there, so the failed upgrade took none.
    EXPECT_EQ(Card("bandana").Save->Amount(), 200);
    EXPECT_THAT(Listed("popups"), testing::IsEmpty());
    EXPECT_NO_THROW(playtest::TapPointOf("gems_1/btnPurchase"));
    Play("tap tabLineup/tabButton");
    // Opening the list once more shows that the trip to the shop has not left the collection
    // screen stuck.
    OpenList("card_Character1_Head");
}

TEST_F(CollectionTest, WithoutCardsAVideoBuysOneUpgradeForEachMatch) {
    Configure(R"({"GameConfiguration": {"metaEnabled": false}})");
    playtest::StartAtLeague(Game(), 1);
    // Level and gold are set before the start screen is reached, so the panel first appears with
    // these values.
    Play("profile currentLevel 7\nprofile currentGolds 0\nuntil Screen_Start");
    const int level = Profile().speedUpgradeLevel;
    // The skipped video must give nothing and the completed one a single level, which makes one
    // level in total.
    Play("set ads skip\ntap speedButtonRV\nwait 8\nset ads complete\ntap speedButtonRV\nwait 8");
    EXPECT_EQ(Profile().speedUpgradeLevel, level + 1);
    // One video uses up the offer for both upgrades until a match has been played.
    EXPECT_FALSE(IsOffered("speedButtonRV") || IsOffered("strengthButtonRV"));

    Play("bot idle\nmatch");
    // The panel is refreshed by hand so that the button reflects the match just played.
    playtest::FindObjects("upgradePanelObject").at(0)->Get<UpgradePanel>()->UpdateValues();
    EXPECT_TRUE(playtest::FindObjects("speedButtonRV").at(0)->IsActive());
}

}  // namespace
