/*
 * Looks up cards, hands out instances of them and equips them by class and character slot.
 * Instances point at a config and into Save.Cards, so they share its data instead of copying it. A
 * change of a worn card has to reach both its slot in Save and Stats; ForceSelect sees to both by
 * taking off the old card's stats, storing the new ID and adding the new card's stats.
 */
#include "progression/deck/deck_manager.h"

#include "kit/util/saturating.h"
#include "progression/deck/deck_events.h"

namespace {

std::vector<DeckCardInstance> OnlyCollected(std::vector<DeckCardInstance> cards) {
    std::erase_if(cards, [](const DeckCardInstance& card) { return !card.IsUnlocked(); });
    return cards;
}

}  // namespace

void DeckManager::Load() {
    GlobalConfig->Load();
    // DeckSave::Load goes through the config's cards and start levels, so the config has to be
    // loaded first.
    Save = DeckSave::Load(*GlobalConfig);
    Stats = DeckStats::Init();
}

std::optional<DeckCardInstance> DeckManager::GetCardInstance(std::string_view id) {
    const DeckCardGenericConfig* config = GetCardConfig(id);
    const auto save = Save.Cards.find(id);
    if (id.empty() || !config || save == Save.Cards.end()) return std::nullopt;
    // The save pointer leads into Save.Cards, so an instance must not be kept across Load, which
    // replaces Save.
    return DeckCardInstance{config, &save->second, this};
}

const DeckCardGenericConfig* DeckManager::GetCardConfig(std::string_view id) const {
    const auto card = GlobalConfig->AllConfigsDic.find(id);
    return card == GlobalConfig->AllConfigsDic.end() ? nullptr : card->second;
}

bool DeckManager::IsCardUnlocked(const DeckCardGenericConfig& card) const {
    const auto save = Save.Cards.find(card.ID);
    // A default card is unlocked whatever its save says.
    return card.IsDefault || (save != Save.Cards.end() && save->second.IsCollected());
}

std::vector<DeckCardInstance> DeckManager::GetAllInstancesOfType(CardClass cardClass) {
    return InstancesOf(GlobalConfig->CardsOf(cardClass));
}

std::vector<DeckCardInstance> DeckManager::GetAllCollectedCards() {
    return OnlyCollected(InstancesOf(GlobalConfig->AllConfigs));
}

std::vector<DeckCardInstance> DeckManager::GetAllCollectedCardsOfType(CardClass cardClass) {
    return OnlyCollected(GetAllInstancesOfType(cardClass));
}

int DeckManager::CardAmount() const {
    // Counts different cards, not copies: a card with five copies adds 1.
    return static_cast<int>(
        std::ranges::count_if(Save.Cards, [](const auto& card) { return card.second.IsCollected(); }));
}

int DeckManager::GetTotalLevels() const {
    int total = 0;
    // Sums upgrades done, not power levels, so a card still at its start level adds 0.
    for (const auto& [id, save] : Save.Cards) total += save.Level();
    return total;
}

void DeckManager::CollectCards(std::string_view id, int amount) {
    if (const auto card = GetCardInstance(id)) card->Save->SetAmount(ChangedBalance(card->Save->Amount(), amount));
}

void DeckManager::SetCardIsNew(std::string_view id, bool isNew) {
    if (const auto card = GetCardInstance(id)) card->SetCardIsNew(isNew);
}

void DeckManager::RegisterCardInInventory(std::string_view id) {
    if (const auto card = GetCardInstance(id)) card->Save->SetWasSeenInInventory(true);
}

const DeckCardGenericConfig* DeckManager::GetSelectedCardOfType(CardClass cardClass, int slot) const {
    return GetCardConfig(Save.GetSelectedItemID(cardClass, slot));
}

std::optional<DeckCardInstance> DeckManager::GetSelectedInstanceOfType(CardClass cardClass, int slot) {
    return GetCardInstance(Save.GetSelectedItemID(cardClass, slot));
}

std::vector<std::optional<DeckCardInstance>> DeckManager::GetAllSelectedInstanceOfType(CardClass cardClass) {
    std::vector<std::optional<DeckCardInstance>> worn;
    // Empty slots stay in the list as nullopt, so an index in it is the slot number.
    for (int slot = 0; slot < kCharacterSlots; ++slot) worn.push_back(GetSelectedInstanceOfType(cardClass, slot));
    return worn;
}

void DeckManager::ForceSelect(CardClass cardClass, std::string_view id, int slot) {
    // Checked before Deselect, or a wrong ID would take away the worn card's stats and put nothing
    // in their place.
    if (!IsCardOfClass(id, cardClass)) return;
    // Has to come first, as it finds the old card through the slot that Select overwrites.
    // Choosing the card already worn takes its stats off and adds them again, so they are not
    // counted twice.
    Deselect(cardClass, Save.GetSelectedItemID(cardClass, slot), slot);
    Select(cardClass, id, slot);
}

void DeckManager::Deselect(CardClass cardClass, std::string_view id, int slot) {
    const auto worn = GetSelectedInstanceOfType(cardClass, slot);
    // An ID other than the worn card's changes nothing, so stats that were not added by this
    // slot's card are not taken away.
    if (worn && worn->Config->ID == id) Stats.RemoveCard(*worn, slot);
}

bool DeckManager::Select(CardClass cardClass, std::string_view id, int slot) {
    if (!SetSelectedCardOfType(cardClass, id, slot)) return false;
    // The dereference needs Save.Cards to hold an entry for each card that has a config.
    Stats.AddCard(*GetCardInstance(id), slot);
    return true;
}

bool DeckManager::SetSelectedCardOfType(CardClass cardClass, std::string_view id, int slot) {
    if (!IsCardOfClass(id, cardClass) || !Save.SetSelectedItemID(cardClass, std::string(id), slot)) return false;
    // Listeners run before Select adds the new card's stats, so Stats does not have them yet at
    // this point.
    DeckEvents::OnSelectionChanged.Raise(cardClass, slot);
    return true;
}

bool DeckManager::IsCardOfClass(std::string_view id, CardClass cardClass) const {
    const DeckCardGenericConfig* card = GetCardConfig(id);
    return card && card->Class() == cardClass;
}

std::vector<DeckCardInstance> DeckManager::InstancesOf(const CardList& cards) {
    std::vector<DeckCardInstance> instances;
    // Here at throws for a card without a save entry, so Load must have run for these cards.
    for (const DeckCardGenericConfig* card : cards) instances.push_back({card, &Save.Cards.at(card->ID), this});
    return instances;
}

void DeckManager::GiveOfEveryCard(int amount) {
    for (const auto& [id, card] : GlobalConfig->AllConfigsDic) CollectCards(id, amount);
}
