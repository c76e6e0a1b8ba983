#pragma once

#include "engine/ui/transition_player.h"
#include "kit/ui/popup.h"
#include "progression/cards/views/stat_display.h"
#include "progression/cards/views/ui_card.h"

namespace VARNOKGameKit {

// One card, for the character being edited: its stats now, next and at most, and buttons to upgrade and equip it.
class PopupGearStats : public Popup {
public:
    Handle<StatList> statList;
    Handle<TextLabel> txtGearName;
    Handle<TextLabel> txtGearMaxLevel;
    Handle<UICard> gearCard;
    Handle<Object> rarityLabel;
    Handle<TextLabel> txtRarity;
    Handle<Image> imgRarity;
    CardRarities raritySO;
    Handle<UIButton> btn_maxStats;
    Handle<UIButton> equipButton;
    // The equip button's caption, which says so on the card that the edited character already wears.
    Handle<TextLabel> equipText;
    Handle<TextLabel> equippedByOtherTxt;
    // Its intro is the upgrade's flourish.
    Handle<TransitionPlayer> upgradeAnimator;
    Handle<UIButton> upgradeButton;
    Handle<TextLabel> upgradeCost;
    Handle<Object> cannotUpgradeTxt;
    Handle<Object> canUpgradeGroup;

    // The listener changes the selection.
    Event<const DeckCardInstance&> OnGearEquipped;
    Event<const DeckCardInstance&> OnGearUpgraded;
    Event<CardClass> OnPopupClosed;

    void Init(const DeckCardInstance& cardInstance, int characterIndex);
    void HidePopup() override;
    // Not during the upgrade's flourish.
    void CloseButton_OnClick() override;

    static std::string GetColoredPlayerName(int playerIndex);

private:
    void OnCreate() override;
    void OnDisable() override;

    void UpdateGearInfos();
    void ShowUpgradeArea();
    void ShowEquipArea();
    void UpdateStats();
    void UpgradeButton_OnClick();
    void UpgradeCardInstance();
    void UpgradeFeedback();
    void MaxButton_OnDown();
    void MaxButton_OnUp();
    void EquipButton_OnClick();
    void EquipCard();
    void SwapCard();

    int OtherCharacter() const { return (_selectedCharacterIndex + 1) % kCharacterSlots; }
    bool IsEquippedByAnother() const;
    // 0 when there is no upgrade to preview.
    int NextGain(const DeckCardGenericConfig::StatInfo& stat) const;

    DeckCardInstance _cardInstance;
    int _selectedCharacterIndex = 0;
    bool canClosePopup = true;
};

}  // namespace VARNOKGameKit
