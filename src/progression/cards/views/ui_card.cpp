/*
 * Fills card views from a DeckCardInstance. InitCard keeps its own instance and runs the steps for
 * colours, progress, stats and status, so it must come before DisplayEquippedHeader, which reads
 * that instance. UpdateCard repeats the whole pass, and a click raises OnCardSelected with the
 * card itself. CardItemView and ShowCardProgress serve simpler views that do not need a UICard.
 */
#include "progression/cards/views/ui_card.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/ui_tween.h"
#include "kit/ui/view_helpers.h"
#include "progression/deck/deck_manager.h"

namespace Volley {

void UIStatDisplay::Init(const StatConfig& stat, int statValue) {
    imgIcon->SetSprite(stat.icon);
    SetText(txtStatValue, statValue);
}

void EquippedHeader::Show(bool currentCharacter) {
    const DeckGlobalConfig& deck = *DeckManager::Instance()->GlobalConfig;
    Self().SetActive(true);
    SetShown(character1Header, true);
    character1BG->color = currentCharacter ? deck.SelectedCharacterColor : deck.OtherCharacterColor;
}

void UICard::OnFirstFrame() {
    if (btn) btn->OnClick.Subscribe(this, [this] { OnCardSelected.Raise(*this); });
}

void UICard::InitCard(const DeckCardInstance& cardInstance) {
    instance = cardInstance;
    const DeckCardGenericConfig& card = *instance->Config;
    // A default card counts as unlocked even when its instance does not say so.
    const bool unlocked = instance->IsUnlocked() || card.IsDefault;
    SetTerm(txtCardName, card.NameTerm());
    SetText(txtCardType, DeckManager::GetCategoryNameSingular(card.Class()));
    SetText(txtLevel, instance->GetPowerLevel());
    InitCard(card.Icon);
    ShowColors(card);
    ShowProgress();
    ShowStats(unlocked);
    ShowStatus(unlocked);
}

void UICard::InitCard(const Sprite& icon) {
    if (imgIcon) imgIcon->SetSprite(icon);
}

void UICard::UpdateCard() {
    // InitCard assigns its argument to instance, so it is given a copy and not a reference to the
    // member itself.
    if (instance) InitCard(DeckCardInstance(*instance));
}

void UICard::ShowColors(const DeckCardGenericConfig& card) {
    const CardRarity colors = cardRaritiesSO.Of(card.Rarity);
    if (changeNameColor) SetColor(txtCardName, colors.headerColor);
    SetColor(txtLevel, colors.textSecondaryColor);
    SetColor(imgBG, colors.cardColor);
    SetColor(footerStatsImage, colors.footerStatColor);
    SetColor(imgOutline, colors.outlineColor);

    // Only character cards carry footer colours of their own; for other classes the cast gives
    // null and the footer is left alone.
    const auto* character = dynamic_cast<const CharacterCardConfig*>(&card);
    if (!character) return;
    SetColor(characterFooter, character->footerColor);
    if (characterFooterShadow) characterFooterShadow->SetColor(character->footerShadowColor);
}

void UICard::ShowProgress() {
    const int owned = instance->Save->Amount();
    const int needed = instance->UpgradeCardsNeeded();
    SetText(txtAmount, fmt::format("{}/{}", owned, needed));
    if (imgProgress) imgProgress->SetFill(static_cast<float>(owned) / static_cast<float>(needed));
    // With 3 copies of 10 the text is 3/10 and the bar 0.3 full; the arrow and the full mark
    // appear from 10 on.
    SetShown(img_arrow_levelUp, owned >= needed);
    SetShown(img_filled_full, owned >= needed);
}

void UICard::ShowStats(bool unlocked) {
    const auto& stats = instance->Config->StatsInfos();
    // Either all stats fit or none is shown: three stats on two rows hide both rows, as a locked
    // card does.
    const size_t shown = unlocked && stats.size() <= statDisplays.size() ? stats.size() : 0;
    for (size_t row = 0; row < statDisplays.size(); ++row) {
        SetShown(statDisplays[row], row < shown);
        if (row < shown)
            statDisplays[row]->Init(stats[row].statConfig, stats[row].GetStatValue(instance->GetPowerLevel()));
    }
}

void UICard::ShowStatus(bool unlocked) {
    // A starter card shows its status in place of progress, and so does a locked one.
    const bool progresses = unlocked && !instance->Config->CanBeUsedByMultipleCharacters;
    SetShown(progressGroup, progresses);
    SetShown(txtStatus, !progresses);
    // When progress is shown this still sets "starter", but the label is hidden by then.
    SetTerm(txtStatus, unlocked ? "starter" : "locked");
    SetShown(txtCardName, unlocked);
    SetShown(lockedGroup, !unlocked);
    // The training league has no number that the player would know.
    const int league = std::max(instance->Config->SeasonRequired(), 1);
    // A card required from league 0 is announced as league 1.
    if (!unlocked) SetTerm(txtUnlockCondition, "foundinleague", {}, fmt::format(" {}", league));
}

void UICard::DisplayEquippedHeader(int priorityIndex) {
    if (!instance->IsSelected()) return equippedHeader->Hide();
    // The header appears for a card worn by either character; the index only decides which of the
    // two colours it gets.
    equippedHeader->Show(instance->IsSelectedByCharacter(priorityIndex));
}

void UICard::FadeOutAndDestroy(float duration) {
    // Needs a FadeGroup on the card's object. The object lives until the fade is over, so handles
    // to it stay usable for that long.
    if (const auto group = Self().Get<FadeGroup>())
        UiTween::Fade(group, 0.0f, duration).OnComplete([this] { Self().Destroy(); });
}

void CardItemView::Refresh(const DeckCardGenericConfig& config) {
    Icon->SetSprite(config.Icon);
    SetTerm(NameText, config.NameTerm());
    // Backgrounds are optional, and an empty list has no entry to pick by rarity.
    if (!CardBackground || RaritiesBG.empty()) return;
    CardBackground->SetShape(UsefulExtensions::GetClamped(RaritiesBG, static_cast<int>(config.Rarity)));
}

bool ShowCardProgress(const DeckCardInstance& card, TextLabel& text, Image& fill, Object& fullMark) {
    const int owned = card.Save->Amount();
    const int needed = card.UpgradeCardsNeeded();
    // A card at its maximum level counts as full whatever it owns, and its text drops the
    // "/needed" part.
    const bool full = card.IsLevelMax() || owned >= needed;
    text.SetText(card.IsLevelMax() ? std::to_string(owned) : fmt::format("{}/{}", owned, needed));
    // The division runs only while owned is below needed, so a need of 0 counts as full and is
    // never divided by.
    fill.SetFill(full ? 1.0f : static_cast<float>(owned) / static_cast<float>(needed));
    fullMark.SetActive(full);
    return full;
}

}  // namespace Volley
