/*
 * Builds the dialogs for choosing a name, buying missing gold with gems and comparing two teams.
 * Each builder registers its popup in ui.gamePopups, then stores in the popup's fields the labels,
 * buttons and bars that get their contents later. Fixed words and pictures are built without being
 * recorded.
 */
#include "content/ui/popups/round_trip_popups.h"

#include "content/ui/ui_layers.h"
#include "content/ui/widgets.h"
#include "content/ui/widgets/profile.h"
#include "content/ui/widgets/versus.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/text_field.h"
#include "kit/ui/ui_button.h"
#include "menus/profile/player_name.h"
#include "progression/cards/views/matchmaking_arrow.h"
#include "progression/cards/views/stat_display.h"
#include "progression/matchmaking/matchmaking_manager.h"
#include "progression/matchmaking/random_pseudo_generator.h"
#include "progression/matchmaking/views/popup_compare_attributes.h"
#include "progression/shop/views/popup_more_coins.h"

namespace Widgets {
namespace {

constexpr float kPortraitSide = 200.0f;

Widget UpgradeBar(Widget row, size_t stat) {
    // The index doubles as the StatType value, so the upgradable stats must be the enum's values
    // from 0 to kUpgradeStats - 1.
    const Widget bar = StatBar(row, static_cast<StatType>(stat)).Height(64.0f).Flex();
    bar.Get<StatDisplay>().matchmakingArrow = ComparisonArrow(bar, "matchmakingArrow");
    return bar;
}

void AddUpgradeBars(PopupCompareAttributes& popup, Widget body) {
    const Widget bars =
        Column(body, "upgradeStatsObject", 30.0f).Look(Looks::DarkPanel()).Pad({24.0f, 48.0f, 24.0f, 40.0f});
    popup.upgradeStatsObject = bars;
    // Each row holds one stat twice, the player's bar first and the opponent's second, so the same
    // index in both arrays means the same stat.
    for (size_t stat = 0; stat < PopupCompareAttributes::kUpgradeStats; ++stat) {
        const Widget row = Row(bars, "Stat", 50.0f);
        popup.playerStatsDisplay[stat] = UpgradeBar(row, stat);
        popup.opponentStatsDisplay[stat] = UpgradeBar(row, stat);
    }
}

}  // namespace

void AddNamePopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupChangePseudo>(ui.popups, "PopupChangePseudo", "choosename");
    ui.gamePopups.popupChangePseudo = popup;
    // The generator is taken from the matchmaking manager here, so the manager must exist before
    // this popup is built.
    popup.randomPseudoGenerator = MatchmakingManager::Instance()->randomPseudoGenerator;
    // Only its own button closes it.
    popup.btn_Background = nullptr;
    // The button is destroyed as well as forgotten by the popup: doing just one would leave either
    // a live button or a pointer to a destroyed one.
    root.Part("btn_Background").Get<UIButton>().Destroy();

    Picture(body, "Coach", "avatars/coach").Size(240.0f).Enters(Entrance::Pop, 0.15f);
    Paragraph(body, "Question", "choosenamehint");
    const Widget field = TextBox(body, "txtName", "yourname").Wide();
    // The wide side insets keep a long name clear of the pencil at the right.
    field.Part("Text").Fill(Insets::Symmetric(96.0f, 12.0f));
    Icon(field, "icons/pencil", 60.0f).At(Anchor::kRight, {-26.0f, 0.0f});
    popup.txtName = field;
    // The limits are the popup's own fields, so the rule on screen agrees with minCharacterCount
    // and maxCharacterCount as they stand when the popup is built.
    Label(body, "Rule", "namelength", Styles::kNote)
        .Get<LocalizedLabel>()
        .SetTerm("namelength", {popup.minCharacterCount, popup.maxCharacterCount});
    CloseWith(popup, Button(body, "closeButton", "thatsme", Palette::kConfirm).Width(520.0f));
}

void AddMoreCoinsPopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupMoreCoins>(ui.popups, "PopupMoreCoins", "needmoregold");
    ui.gamePopups.popupMoreCoins = popup;

    Paragraph(body, "Question", "buymissinggold");
    const Widget heap = Column(body, "Missing", 0.0f).Look(Looks::Well()).Pad(30.0f);
    const Widget picture = Box(heap, "Heap").Size(300.0f).Enters(Entrance::Pop, 0.12f);
    // At 420 against the picture's 300, the halo is wide enough to show around the gold.
    Halo(picture, 420.0f, Palette::kAction.WithAlpha(0.7f));
    Picture(picture, "Gold", "shop/gold_3").Size(300.0f);
    popup.txtCoinAmount = Amount(heap, "txtCoinAmount", Icons::kGold, Styles::kTitle);

    // There is no caption, so the price stands alone on the button and gets its own scale below.
    const Widget buy = PriceButton(body, "btnGem", {}, Icons::kGems).Size(480.0f, 160.0f);
    popup.btnGem = buy;
    popup.txtGemAmount = buy.Part("Price").Scale(kLonePriceScale);
}

void AddComparePopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupCompareAttributes>(ui.popups, "PopupCompareAttributes", "comparison");
    ui.gamePopups.popupCompareAttributes = popup;

    const Widget row = Row(body, "Contestants", 170.0f);
    const Widget player = Contestant(row, "Player", Palette::kPlain, kPortraitSide);
    PlayerAvatar(player.Part("Portrait"), kPortraitSide);
    popup.txtPlayerName = player.Part("Name");
    popup.txtPlayerTrophies = player.Part("Trophies");
    const Widget opponent = Contestant(row, "Opponent", Palette::kDanger, kPortraitSide);
    // The popup keeps the inner picture so that it can show a different opponent; the player's
    // avatar is not recorded.
    popup.opponentAvatarImage = Avatar(opponent.Part("Portrait"), "opponentAvatarImage", kPortraitSide).Part("Picture");
    popup.txtOpponentName = opponent.Part("Name");
    popup.txtOpponentTrophies = opponent.Part("Trophies");
    VersusMark(Box(row, "Middle").At(Anchor::kTop, {0.0f, -60.0f}), 120.0f);

    TeamStats(body, popup);
    AddUpgradeBars(popup, body);
}

}  // namespace Widgets
