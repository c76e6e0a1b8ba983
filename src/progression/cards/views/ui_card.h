#pragma once

#include <optional>

#include "engine/ui/drop_shadow.h"
#include "engine/ui/image.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_notification_dot.h"
#include "progression/cards/card_rarities.h"
#include "progression/deck/deck_card_instance.h"

namespace Volley {

// One stat of a card.
class UIStatDisplay : public Component {
public:
    Handle<Image> imgIcon;
    Handle<TextLabel> txtStatValue;

    void Init(const StatConfig& stat, int statValue);
};

// Says that a card is worn, in the colour of the character being edited or of the other one.
class EquippedHeader : public Component {
public:
    Handle<Object> character1Header;
    Handle<Image> character1BG;

    void Show(bool currentCharacter);
    void Hide() { Self().SetActive(false); }
};

// A card of the deck, with its level, stats and progress. Any of its texts and images may be absent.
class UICard : public Component {
public:
    CardRarities cardRaritiesSO;
    bool changeNameColor = true;
    Handle<TextLabel> txtCardName;
    Handle<TextLabel> txtCardType;
    Handle<Image> imgBG;
    Handle<Image> imgIcon;
    Handle<Image> imgOutline;
    Handle<UIButton> btn;
    Handle<EquippedHeader> equippedHeader;
    Handle<Object> newHeader;
    Handle<UINotificationDot> newDot;
    Handle<UINotificationDot> upgradeDot;
    Handle<Image> footerStatsImage;
    Handle<Object> progressGroup;
    std::vector<Handle<UIStatDisplay>> statDisplays;
    Handle<TextLabel> txtAmount;
    Handle<TextLabel> txtLevel;
    Handle<Image> imgProgress;
    Handle<Object> img_filled_full;
    Handle<Object> img_arrow_levelUp;
    Handle<TextLabel> txtStatus;
    Handle<Object> lockedGroup;
    Handle<TextLabel> txtUnlockCondition;
    Handle<Image> characterFooter;
    Handle<DropShadow> characterFooterShadow;

    Event<UICard&> OnCardSelected;

    const std::optional<DeckCardInstance>& Instance() const { return instance; }

    void InitCard(const DeckCardInstance& cardInstance);
    // For gold and gems.
    void InitCard(const Sprite& icon);
    void UpdateCard();

    void DisplayNewHeader() { newHeader->SetActive(true); }
    void HideNewHeader() { newHeader->SetActive(false); }
    // A count of 0 hides the dot.
    void DisplayNewDot(int count) { newDot->Show(count); }
    void DisplayUpgradeDot(int count) { upgradeDot->Show(count); }
    void HideNewDot() { newDot->Show(0); }
    void HideUpgradeDot() { upgradeDot->Show(0); }
    // `priorityIndex` is the slot of the character being edited.
    void DisplayEquippedHeader(int priorityIndex);
    // Needs a FadeGroup.
    void FadeOutAndDestroy(float duration);

private:
    void OnFirstFrame() override;

    void ShowColors(const DeckCardGenericConfig& card);
    void ShowProgress();
    void ShowStats(bool unlocked);
    void ShowStatus(bool unlocked);

    std::optional<DeckCardInstance> instance;
};

// The small picture of a card in loot and offers.
class CardItemView : public Component {
public:
    Handle<Image> Icon;
    Handle<TextLabel> NameText;
    // By rarity; a later rarity takes the last.
    std::vector<Shape> RaritiesBG;
    Handle<Image> CardBackground;

    void Refresh(const DeckCardGenericConfig& config);
    void Refresh(const DeckCardInstance& card) { Refresh(*card.Config); }
};

// Writes a card's copies, and returns whether they fill the bar: always at the maximum level.
bool ShowCardProgress(const DeckCardInstance& card, TextLabel& text, Image& fill, Object& fullMark);

}  // namespace Volley
