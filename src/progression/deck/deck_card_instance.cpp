/*
 * Works out a card's level, its upgrade costs and whether they are covered, and carries out the
 * upgrade. The numbers come from the shared save, the profile and the configs, and equipping is
 * passed on to DeckManager. The checks with RV differ from the plain ones only in the share of the
 * cost that Covers waives.
 */
#include "progression/deck/deck_card_instance.h"

#include "app/analytics/analytics_helper.h"
#include "app/app.h"
#include "kit/save/save_manager.h"
#include "progression/deck/deck_events.h"
#include "progression/deck/deck_manager.h"

int DeckCardInstance::GetPowerLevel() const { return Save->Level() + Manager->GlobalConfig->StartLevel(*Config); }

// At the maximum level the price table is not asked; Covers refuses the upgrade there whatever the
// cost.
int DeckCardInstance::UpgradeCardsNeeded() const {
    return IsLevelMax() ? 1 : Config->cardUpgradePriceInCards.GetUpgradePrice(GetPowerLevel());
}

int DeckCardInstance::UpgradePrice() const {
    return IsLevelMax() ? 0 : Config->cardUpgradePriceInGolds.GetUpgradePrice(GetPowerLevel());
}

bool DeckCardInstance::HasEnoughCardsToUpgrade() const { return Covers(Save->Amount(), UpgradeCardsNeeded()); }

bool DeckCardInstance::HasEnoughMoneyToUpgrade() const {
    return Covers(SaveManager::currentSave->currentGolds, UpgradePrice());
}

bool DeckCardInstance::HasEnoughCardsToUpgradeWithRV() const {
    return Covers(Save->Amount(), UpgradeCardsNeeded(), Manager->GlobalConfig->CardsRVReduction);
}

bool DeckCardInstance::HasEnoughMoneyToUpgradeWithRV() const {
    return Covers(SaveManager::currentSave->currentGolds, UpgradePrice(), Manager->GlobalConfig->MoneyRVReduction);
}

void DeckCardInstance::DoUpgrade() const {
    if (!HasEnoughCardsToUpgrade()) return;
    // The events and payments come before SetLevel, because both costs follow from the current
    // level and would afterwards be those of the next upgrade.
    AnalyticsHelper::SendCardUpgradeEvent(*this);
    AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::gold, UpgradePrice(), 0, TransactionType::Out,
                                              TransactionCurrency::gold, TransactionPlacement::card_upgrade,
                                              SaveManager::currentSave->lastLeagueNumber);
    App::Instance()->RemoveGolds(UpgradePrice());
    Save->SetAmount(Save->Amount() - UpgradeCardsNeeded());
    Save->SetLevel(Save->Level() + 1);
    // More than one character can wear the same card, so each slot is checked.
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        if (IsSelectedByCharacter(slot)) Manager->Stats.UpdateCard(*this, slot);
    }
    DeckEvents::OnCardUpgraded.Raise(*Config);
}

void DeckCardInstance::SetLevel(int powerLevel) const {
    // Turns a power level into upgrades done. With a start level of 3 and a maximum of 10, asking
    // for 12 stores 7 and asking for 2 stores 0.
    Save->SetLevel(std::max(std::min(powerLevel, GetMaxLevel()) - Manager->GlobalConfig->StartLevel(*Config), 0));
    // Without upgrades, only a copy makes the card count as collected.
    if (Save->Level() == 0) Save->SetAmount(1);
    Manager->Stats = DeckStats::Init();
}

int DeckCardInstance::GetCurrentSelectedIndex() const {
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        if (IsSelectedByCharacter(slot)) return slot;
    }
    return -1;
}

bool DeckCardInstance::IsSelectedByCharacter(int slot) const {
    return Manager->Save.GetSelectedItemID(Config->Class(), slot) == Config->ID;
}

bool DeckCardInstance::Select(int slot) const { return Manager->Select(Config->Class(), Config->ID, slot); }

void DeckCardInstance::ForceSelect(int slot) const { Manager->ForceSelect(Config->Class(), Config->ID, slot); }

bool DeckCardInstance::Covers(int owned, int needed, float waivedShare) const {
    // For 10 needed and a share of 0.25, 2.5 rounds up to 3 waived, so 7 owned are enough. The
    // 64-bit type keeps the sum from overflowing.
    const auto waived = static_cast<int64_t>(std::ceil(waivedShare * static_cast<float>(needed)));
    return !IsLevelMax() && owned + waived >= needed;
}
