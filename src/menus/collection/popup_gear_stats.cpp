/*
 * Shows one card for one character and lets the player upgrade or equip it. Init stores the card
 * and the character, and the display methods below read from those two members. An upgrade changes
 * the card at once, but the texts and then the bars catch up on timers, and the close button is
 * locked until the bars do. Equipping and closing are announced through events, with the selection
 * changed by a listener before the popup closes.
 */
#include "menus/collection/popup_gear_stats.h"

#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/view_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/tabs/ui_tabs_manager.h"
#include "progression/deck/deck_manager.h"
#include "progression/shop/views/popup_more_coins.h"

namespace VARNOKGameKit {
namespace {

constexpr int kLeastStatCap = 20;
constexpr float kBarSeconds = 0.6f;
// Counted from the upgrade, as is the next one: name, price and level change at 0.66 s, the bars
// and the close lock follow 1.34 s later.
constexpr float kSecondsToNewLevel = 0.66f;
constexpr float kFeedbackSeconds = 2.0f;

}  // namespace

void PopupGearStats::OnCreate() {
    Popup::OnCreate();
    upgradeButton->OnClick.Subscribe(this, &PopupGearStats::UpgradeButton_OnClick);
    equipButton->OnClick.Subscribe(this, &PopupGearStats::EquipButton_OnClick);
    btn_maxStats->OnDown.Subscribe(this, &PopupGearStats::MaxButton_OnDown);
    btn_maxStats->OnUp.Subscribe(this, &PopupGearStats::MaxButton_OnUp);
}

void PopupGearStats::OnDisable() {
    Popup::OnDisable();
    for (const auto& bar : statList->statDisplays) bar->ResetValue();
}

// Timers left from an upgrade of the card shown before are stopped first, or they would refresh
// the popup in the middle of showing this one. UpdateStats also lifts a close lock that such a
// stopped timer would have left on.
void PopupGearStats::Init(const DeckCardInstance& cardInstance, int characterIndex) {
    StopRoutines();
    _cardInstance = cardInstance;
    _selectedCharacterIndex = characterIndex;
    UpdateGearInfos();
    UpdateStats();
    if (!cardInstance.CardIsNew()) return;
    UITabsManager::Instance()->NotifyNewItemRemoved();
    cardInstance.SetCardIsNew(false);
}

// The check keeps a second call from raising OnPopupClosed again, which would rebuild the
// listener's card list for nothing.
void PopupGearStats::HidePopup() {
    if (!IsDisplayed()) return;
    Popup::HidePopup();
    OnPopupClosed.Raise(_cardInstance.Config->Class());
}

// UpgradeFeedback sets the lock and UpdateStats lifts it. Only this button obeys it: EquipCard
// calls HidePopup directly.
void PopupGearStats::CloseButton_OnClick() {
    if (canClosePopup) Popup::CloseButton_OnClick();
}

std::string PopupGearStats::GetColoredPlayerName(int playerIndex) {
    return "<color=#FFEC70>" +
           Localization::Translate(DeckManager::Instance()->GlobalConfig->CharacterNames.at(playerIndex)) + "</color>";
}

void PopupGearStats::UpdateGearInfos() {
    const DeckCardGenericConfig& card = *_cardInstance.Config;
    SetTerm(txtGearName, card.NameTerm());
    ShowUpgradeArea();
    ShowEquipArea();
    gearCard->InitCard(_cardInstance);
    rarityLabel->SetActive(card.Class() != CardClass::Character);
    SetTerm(txtRarity, TermOf(card.Rarity));
    imgRarity->color = raritySO.GetHeaderColor(card.Rarity);
}

// There are three cases. At the top level the button stays, with the notice in place of the price.
// Below it, a card that several characters can use has no button at all. Any other card shows its
// price and its highest level, which are left unset in the first two cases.
void PopupGearStats::ShowUpgradeArea() {
    const bool atMaximum = _cardInstance.IsLevelMax();
    const bool grows = !atMaximum && !_cardInstance.Config->CanBeUsedByMultipleCharacters;
    SetShown(btn_maxStats, grows);
    SetShown(txtGearMaxLevel, grows);
    SetShown(upgradeButton, grows || atMaximum);
    cannotUpgradeTxt->SetActive(atMaximum);
    canUpgradeGroup->SetActive(!atMaximum);
    upgradeButton->Enable(_cardInstance.HasEnoughCardsToUpgrade());
    if (!grows) return;
    SetText(upgradeCost, _cardInstance.UpgradePrice());
    SetTerm(txtGearMaxLevel, "maxlevel", {}, fmt::format(": {}", _cardInstance.GetMaxLevel()));
}

void PopupGearStats::ShowEquipArea() {
    const bool worn = _cardInstance.IsSelectedByCharacter(_selectedCharacterIndex);
    equipButton->Enable(!worn);
    SetTerm(equipText, worn ? "equipped" : "equip");
    SetShown(equippedByOtherTxt, IsEquippedByAnother());
    SetTerm(equippedByOtherTxt, "equippedby", {}, " " + GetColoredPlayerName(OtherCharacter()));
}

// A card that several characters can use is never in conflict, so equipping it asks nothing and
// takes it from nobody.
bool PopupGearStats::IsEquippedByAnother() const {
    return !_cardInstance.Config->CanBeUsedByMultipleCharacters &&
           _cardInstance.IsSelectedByCharacter(OtherCharacter()) &&
           !_cardInstance.IsSelectedByCharacter(_selectedCharacterIndex);
}

// The difference between two levels: a stat worth 12 now and 15 at the next level gives 3. Having
// enough cards is what counts, not coins, so the preview also shows for an upgrade the player
// cannot pay for yet.
int PopupGearStats::NextGain(const DeckCardGenericConfig::StatInfo& stat) const {
    const int level = _cardInstance.GetPowerLevel();
    return _cardInstance.HasEnoughCardsToUpgrade() ? stat.GetStatValue(level + 1) - stat.GetStatValue(level) : 0;
}

// Bars are hidden first because a card may have fewer stats than the list has bars, and only its
// own are shown again. With a value of 12 and a gain of 3, the bar gets 12 and a preview of 15.
// The common cap is worked out last, once the bars have their values.
void PopupGearStats::UpdateStats() {
    canClosePopup = true;
    for (const auto& bar : statList->statDisplays) {
        SetShown(bar, false);
        bar->ResetValue();
    }
    for (const auto& stat : _cardInstance.Config->StatsInfos()) {
        StatDisplay& bar = *statList->GetStatDisplay(stat.statConfig.type);
        const int value = stat.GetStatValue(_cardInstance.GetPowerLevel());
        SetShown(bar, true);
        bar.SetValues(value, kLeastStatCap, kBarSeconds);
        bar.HideMax();
        if (const int gain = NextGain(stat); gain > 0) bar.SetUpgradeValues(gain, value + gain, kLeastStatCap);
    }
    statList->CalculateAndSetCap();
}

void PopupGearStats::UpgradeButton_OnClick() {
    if (!IsDisplayed() || !_cardInstance.HasEnoughCardsToUpgrade()) return;
    // Enough cards but too few coins leads to the coin popup, asked for the shortfall only: a
    // price of 500 with 320 in the save asks for 180. Its callback goes through
    // UpgradeCardInstance, which checks again before it upgrades.
    if (_cardInstance.CanUpgrade()) return UpgradeCardInstance();
    const auto moreCoins = PopupManager::Instance()->Popups().popupMoreCoins;
    PopupManager::Instance()->DisplayAdditionalPopup(moreCoins);
    moreCoins->Init(_cardInstance.UpgradePrice() - SaveManager::currentSave->currentGolds,
                    [this] { UpgradeCardInstance(); });
}

void PopupGearStats::UpgradeCardInstance() {
    if (!_cardInstance.CanUpgrade()) return;
    _cardInstance.DoUpgrade();
    SaveManager::currentSave->upgradeTutorialDone = true;
    OnGearUpgraded.Raise(_cardInstance);
    UpgradeFeedback();
}

void PopupGearStats::UpgradeFeedback() {
    canClosePopup = false;
    upgradeAnimator->PlayIntro();
    upgradeButton->Enable(false);
    // UpdateGearInfos can enable the button again before the bars are refreshed. A second upgrade
    // in that gap drops the first one's pending refresh, so the popup stays locked until the later
    // one is done.
    StopRoutines();
    After(Seconds(kSecondsToNewLevel), [this] {
        UpdateGearInfos();
        SoundManager::Instance()->PlayOnce("LootObtained");
    });
    After(Seconds(kFeedbackSeconds), [this] { UpdateStats(); });
}

void PopupGearStats::MaxButton_OnDown() {
    for (const auto& stat : _cardInstance.Config->StatsInfos()) {
        StatDisplay& bar = *statList->GetStatDisplay(stat.statConfig.type);
        const int most = stat.GetStatValue(_cardInstance.GetMaxLevel());
        // A stat that gains nothing by the highest level keeps its plain bar.
        if (most > bar.CurrentValue()) bar.ShowMax(most, statList->GetStatCap());
    }
}

void PopupGearStats::MaxButton_OnUp() {
    for (const auto& stat : _cardInstance.Config->StatsInfos()) {
        StatDisplay& bar = *statList->GetStatDisplay(stat.statConfig.type);
        bar.HideMax();
        // During the flourish the bars still hold the figures from before the upgrade, so their
        // preview stays off until UpdateStats sets new ones.
        if (canClosePopup && NextGain(stat) > 0) bar.ShowUpgrade();
    }
}

void PopupGearStats::EquipButton_OnClick() {
    if (!IsDisplayed()) return;
    if (!IsEquippedByAnother()) return EquipCard();
    PopupManager::Instance()->DisplayYesNo(_cardInstance.Config->NameTerm(), "alreadyinuseby",
                                           GetColoredPlayerName(OtherCharacter()), [this] { SwapCard(); });
}

void PopupGearStats::EquipCard() {
    SaveManager::currentSave->equipTutorialDone = true;
    OnGearEquipped.Raise(_cardInstance);
    HidePopup();
}

// If the edited character wears A and the other wears B, the other is given A first, then
// EquipCard gives B to the edited one. The order matters: once B is selected, the lookup would
// return B and A would be lost to both.
void PopupGearStats::SwapCard() {
    DeckManager& deck = *DeckManager::Instance();
    const CardClass cardClass = _cardInstance.Config->Class();
    deck.ForceSelect(cardClass, deck.GetSelectedCardOfType(cardClass, _selectedCharacterIndex)->ID, OtherCharacter());
    EquipCard();
}

}  // namespace VARNOKGameKit
