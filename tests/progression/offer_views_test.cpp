/*
 * Puts together a card reward popup and a list of adverts, then drives both by script. The helpers
 * wire up by hand the parts each view works with, and the tests read the texts, fill, scale and
 * position that result. The adverts follow a timetable, so the waits in that test add up and have
 * to be changed together.
 */
#include "content/ui/widgets.h"
#include "content/ui/widgets/cards.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "progression/deck/deck_manager.h"
#include "progression/shop/packs/pack_ad_list.h"
#include "progression/shop/views/single_card_reward_popup.h"
#include "support/shop_test.h"

namespace {

using namespace Widgets;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The shop's views that no scene places, built onto the start screen of the running game.
class OfferViewsTest : public ShopTest {
protected:
    OfferViewsTest() { StartAtLeague(1); }

    static Widget StartScreen() { return *playtest::FindObjects("Screen_Start").at(0); }

    static SingleCardRewardPopup& AddRewardPopup() {
        const BuildScope scope;
        const auto [popup, body, root] = Dialog<SingleCardRewardPopup>(StartScreen(), "SingleCardRewardPopup", {});
        popup.CardPrefab = CardItem(body, "CardPrefab").Size(kDeckCardSize.x, kDeckCardSize.y);
        popup.TextAmount = Label(body, "TextAmount");
        popup.ProgressText = Label(body, "ProgressText");
        popup.ProgressFill = Meter(body, "Progress").Part("Fill");
        popup.ProgressFullObject = Icon(body, "icons/check", 64.0f);
        popup.closeButton->OnClick.Subscribe(&popup, &SingleCardRewardPopup::Hide);
        return popup;
    }

    static void AddAdList(const std::string& name) {
        const BuildScope scope;
        // The list is given functions that build an advert, not finished objects, so finding First
        // or Second in the scene tells which one it has put up.
        const auto advert = [](Object& root) -> Object& { return Widget(root).Size(200.0f).Self(); };
        Box(StartScreen(), name).Add<PackAdList>().packAds = {{{"First", advert}, {}}, {{"Second", advert}, {}}};
    }
};

TEST_F(OfferViewsTest, ACardRewardShowsHowNearTheNextUpgradeIs) {
    SingleCardRewardPopup& popup = AddRewardPopup();
    // Without a card to show, the popup has to stay closed.
    popup.Show(std::nullopt, 3);
    EXPECT_FALSE(popup.Self().IsActive());

    const DeckCardInstance card = *DeckManager::Instance()->GetCardInstance("visor");
    card.SetLevel(3);
    // Read while the card is at level 3, the level of the first two cases; the number would differ
    // after SetLevel.
    const int needed = card.UpgradeCardsNeeded();
    // If 5 copies were needed, the cases would show 1/5 with a fill of 0.2, 5/5 with a full bar,
    // and at the top level a plain 0, also with a full bar.
    const struct {
        int level, owned;
        std::string progress;
        float fill;
    } cases[] = {{3, 1, fmt::format("1/{}", needed), 1.0f / static_cast<float>(needed)},
                 {3, needed, fmt::format("{0}/{0}", needed), 1.0f},
                 {card.GetMaxLevel(), 0, "0", 1.0f}};
    for (const auto& expected : cases) {
        card.SetLevel(expected.level);
        card.Save->SetAmount(expected.owned);
        popup.Show(card, 3);
        Play("until SingleCardRewardPopup");
        const std::string name = Localization::Translate(card.Config->NameTerm());
        EXPECT_THAT(Listed("texts"), IsSupersetOf(Names{name, "x3", expected.progress}));
        EXPECT_FLOAT_EQ(popup.ProgressFill->Fill(), expected.fill);
        EXPECT_EQ(popup.ProgressFullObject->IsActive(), expected.fill == 1.0f);
        // Closed after each case, so the next Show has to open the popup again before its texts
        // are read.
        Play("tap SingleCardRewardPopup/closeButton\nwait 0.5");
        EXPECT_FALSE(popup.Self().IsActive());
    }
}

TEST_F(OfferViewsTest, FromLevelElevenTheFirstAdvertThrobsSlipsAwayAndComesBack) {
    Profile().currentLevel = 10;
    AddAdList("Early");
    Play("wait 0.1");
    EXPECT_THAT(playtest::FindObjects("Early/First"), IsEmpty());

    Profile().currentLevel = 11;
    // Early was set up at level 10, so level 11 gets a list of its own under another name.
    AddAdList("Late");
    Play("wait 0.5");
    EXPECT_THAT(playtest::FindObjects("Late/Second"), IsEmpty());
    const Widget advert = *playtest::FindObjects("Late/First").at(0);
    EXPECT_NEAR(advert.Self().LocalScale().x, 1.05f, 0.005f);
    // 0.5 + 7.4 = 7.9 seconds after the list was added, the advert stands 160 to the side. Another
    // 1.4 make 9.3, when it is back at 0 and at the same point of its throb as after the first
    // 0.5.
    Play("wait 7.4");
    EXPECT_FLOAT_EQ(advert.Area().AnchoredPosition().x, 160.0f);
    Play("wait 1.4");
    EXPECT_FLOAT_EQ(advert.Area().AnchoredPosition().x, 0.0f);
    EXPECT_NEAR(advert.Self().LocalScale().x, 1.05f, 0.005f) << "the next round";
}

}  // namespace
