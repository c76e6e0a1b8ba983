/*
 * Runs two views of which one is active at a time: the slots of both characters, and the list of
 * cards for one tapped slot. The tap stores the character in _characterIndex, which the list, the
 * stat panel and the details popup then rely on. The popup answers through events: equipping
 * changes the selection, upgrading refreshes the widgets in place, and closing rebuilds the list
 * at the same scroll position. Card data is read from the deck manager at each rebuild.
 */
#include "menus/collection/screen_collection.h"

#include "engine/ui/ui_tween.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/view_helpers.h"
#include "menus/collection/popup_gear_stats.h"
#include "menus/popups/popup_manager.h"
#include "menus/scene/main_menu_scene_manager.h"
#include "menus/tabs/ui_tabs_manager.h"

namespace VARNOKGameKit {
namespace {

// Only stands in while ShowStatBars fills the bars; the cap shared by both lists replaces it at
// the end.
constexpr int kProvisionalCap = 99;
constexpr float kListStartAlpha = 0.251f;
constexpr float kListFadeSeconds = 0.25f;
constexpr size_t kLastSibling = std::numeric_limits<size_t>::max();

DeckManager& Deck() { return *DeckManager::Instance(); }

// Takes a const test of the card itself, such as CardIsNew, and counts the collected cards of the
// class that pass it.
int CountCollected(CardClass cardClass, bool (DeckCardInstance::*test)() const) {
    return static_cast<int>(std::ranges::count_if(Deck().GetAllCollectedCardsOfType(cardClass), test));
}

}  // namespace

void Screen_Collection::OnCreate() {
    GameScreen::OnCreate();
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        for (const auto& worn : characters[slot].cards) {
            // The slot is captured by value because the tap comes long after the loop has ended.
            // The class is read from the card at the time of the tap.
            worn->OnCardSelected.Subscribe(
                this, [this, slot](UICard& card) { SetCardSelectScreen(slot, card.Instance()->Config->Class()); });
        }
    }
    cardSelectBackBtn->OnClick.Subscribe(this, &Screen_Collection::SetGearScreen);
    PopupGearStats& details = *PopupManager::Instance()->Popups().popupGearStats;
    details.OnGearEquipped.Subscribe(this, &Screen_Collection::OnGearEquipped);
    details.OnGearUpgraded.Subscribe(this, &Screen_Collection::OnGearUpgraded);
    details.OnPopupClosed.Subscribe(this, &Screen_Collection::InitCardSelectScreenWithoutScrollReset);
}

// Always starts from the slots, even if the card list was open when the screen was last left.
void Screen_Collection::OnEnable() {
    SoundManager::Instance()->PlayShopMusic();
    ShowGearView();
}

void Screen_Collection::SetGearScreen() {
    // Building the gear view fades both five-stat panels in.
    if (cardSelectScreen->IsActive()) statPanelsAnimator->PlayIntro();
    if (const auto scene = MainMenuSceneManager::Instance()) scene->NotifyClickLineupTab();
    UITabsManager::Instance()->DisplayTabs(UITabsManager::TabType::Lineup);
    ShowGearView();
}

void Screen_Collection::ShowGearView() {
    gearScreen->SetActive(true);
    cardSelectScreen->SetActive(false);
    InitAllEquippedCards();
}

void Screen_Collection::InitAllEquippedCards() {
    UITabsManager::Instance()->UpdateUpgradeNotification();
    for (const CardClass cardClass : kCardClasses) ShowSlots(cardClass);
    ShowStatBars();
}

// Widgets are indexed by the value of CardClass, so the array must keep that order. The dots count
// over the whole class, not the worn card, so both characters show the same counts for a class.
void Screen_Collection::ShowSlots(CardClass cardClass) {
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        UICard& widget = *characters[slot].cards[static_cast<size_t>(cardClass)];
        widget.InitCard(*Deck().GetSelectedInstanceOfType(cardClass, slot));
        widget.DisplayNewDot(CountCollected(cardClass, &DeckCardInstance::CardIsNew));
        widget.DisplayUpgradeDot(CountCollected(cardClass, &DeckCardInstance::HasEnoughCardsToUpgrade));
    }
}

// Both lists get one cap, so that their bars can be compared. The five-stat panels show the same figures.
void Screen_Collection::ShowStatBars() {
    int cap = 0;
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        StatList& list = *characters[slot].statList;
        const std::vector<int> stats = Deck().Stats.GetPlayerStats(slot);
        for (size_t stat = 0; stat < stats.size(); ++stat)
            list.statDisplays.at(stat)->SetValues(stats[stat], kProvisionalCap);
        // Taken after this list has its values. If the lists report 40 and 60, the loop ends with
        // 60 and both are then drawn against it.
        cap = std::max(cap, list.GetStatCap());
        characters[slot].statDisplay->Init(stats);
    }
    for (const CharacterView& character : characters) character.statList->SetCap(cap);
}

// The edited character's panel is drawn over the other, which goes behind it and comes back out from there.
void Screen_Collection::ShowOnlyEditedStatPanel() {
    statPanelsAnimator->PlayOutro();
    characters[_characterIndex].statDisplay->Self().SetSiblingIndex(kLastSibling);
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        CharacterStatDisplay& panel = *characters[slot].statDisplay;
        // Each panel is faded only if it is not yet in the wanted state, so choosing again for the
        // same character does not restart a fade.
        if (slot == _characterIndex && !panel.Self().IsActive()) panel.FadeInAndEnable();
        if (slot != _characterIndex && panel.Self().IsActive()) panel.FadeOutGroupAndDisable();
    }
}

void Screen_Collection::SetCardSelectScreen(int characterIndex, CardClass cardClass) {
    // Must come first, since the stat panel and the card list below are both built for this
    // character.
    _characterIndex = characterIndex;
    if (const auto scene = MainMenuSceneManager::Instance()) {
        characterIndex == 0 ? scene->NotifyClickSubCollectionCharacter1() : scene->NotifyClickSubCollectionCharacter2();
    }
    ShowOnlyEditedStatPanel();
    gearScreen->SetActive(false);
    cardSelectScreen->SetActive(true);
    UiTween::Fade(cardSelectCanvasGroup, 1.0f, kListFadeSeconds).From(kListStartAlpha).Ease(Ease::OutCubic);
    UITabsManager::Instance()->HideTabs();
    InitCardSelectScreen(cardClass, /*resetVerticalScroll=*/true);
}

// Widgets are kept and reused: the list grows when a class has more cards than any before and
// never shrinks. Going from 10 cards to 6 fills the first six widgets and hides the other four.
void Screen_Collection::InitCardSelectScreen(CardClass cardClass, bool resetVerticalScroll) {
    ShowEditedStats();
    std::vector<DeckCardInstance> cards = Deck().GetAllInstancesOfType(cardClass);
    // The sort is stable, so cards that need the same season stay in the deck's order.
    std::ranges::stable_sort(cards, {}, [](const DeckCardInstance& card) { return card.Config->SeasonRequired(); });
    while (cardList.size() < cards.size()) {
        // Subscribed once, when the widget is made. Doing it on each rebuild would open the
        // details several times for one tap.
        cardList.emplace_back(cardTemplate.Instantiate(cardParent))
            ->OnCardSelected.Subscribe(this, &Screen_Collection::OpenDetails);
    }
    Handle<UICard> worn;
    for (size_t i = 0; i < cardList.size(); ++i) {
        SetShown(cardList[i], i < cards.size());
        if (i >= cards.size()) continue;
        ShowInList(*cardList[i], cards[i]);
        if (cards[i].IsSelectedByCharacter(_characterIndex)) worn = cardList[i];
    }
    SetTerm(txtCategoryName, DeckManager::GetCategoryTermPlural(cardClass));
    // Collected out of all cards of the class, such as 7/12.
    SetText(txtCategoryCount, fmt::format("{}/{}", Deck().GetAllCollectedCardsOfType(cardClass).size(), cards.size()));
    // When a slot is opened, the list centres on the card worn there, or goes to progress 0 if
    // none of the cards is worn by this character. After the popup closes, the position is left
    // alone.
    if (resetVerticalScroll) worn ? scrollRect->CenterOn(worn->Self()) : scrollRect->SetProgress(0.0f);
}

void Screen_Collection::ShowInList(UICard& widget, const DeckCardInstance& card) const {
    widget.Self().name = "card_" + card.Config->ID;
    widget.InitCard(card);
    widget.DisplayEquippedHeader(_characterIndex);
    // The header is hidden explicitly because a reused widget may still show it for its previous
    // card.
    card.CardIsNew() ? widget.DisplayNewHeader() : widget.HideNewHeader();
}

void Screen_Collection::ShowEditedStats() {
    characters[_characterIndex].statDisplay->Init(Deck().Stats.GetPlayerStats(_characterIndex));
}

// A card that has not been found yet must not be equipped.
void Screen_Collection::OpenDetails(UICard& widget) {
    const DeckCardInstance card = *widget.Instance();
    if (!card.IsUnlocked() && !card.Config->IsDefault) return;
    const auto details = PopupManager::Instance()->Popups().popupGearStats;
    PopupManager::Instance()->DisplayPopup(details);
    details->Init(card, _characterIndex);
}

// The popup closes next, which rebuilds the list.
void Screen_Collection::OnGearEquipped(const DeckCardInstance& card) {
    card.ForceSelect(_characterIndex);
    // The tints are read from the selected character card, so they can only follow once the
    // selection has changed.
    for (const auto& gradient : gradientUpdaters) gradient->UpdateGradient();
}

// An upgrade changes neither the season order nor who wears what, so the widgets are refreshed
// where they are instead of rebuilding the list.
void Screen_Collection::OnGearUpgraded() {
    ShowEditedStats();
    for (const auto& widget : cardList) widget->UpdateCard();
}

}  // namespace VARNOKGameKit
