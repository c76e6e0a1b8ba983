#pragma once

#include "progression/deck/deck_card_save.h"

class DeckManager;

// A view of one card of the player's deck, with its level and upgrade rules. Copy it freely: every instance of a
// card shares that card's save.
class DeckCardInstance {
public:
    const DeckCardGenericConfig* Config = nullptr;
    DeckCardSave* Save = nullptr;
    Handle<DeckManager> Manager;

    bool CardIsNew() const { return Save->IsNew(); }
    void SetCardIsNew(bool isNew) const { Save->SetIsNew(isNew); }
    bool IsUnlocked() const { return Save->IsCollected(); }

    // The level shown on the card, and the one that stats and prices go by.
    int GetPowerLevel() const;
    int GetMaxLevel() const { return Config->maxLevel; }
    bool IsLevelMax() const { return GetPowerLevel() >= GetMaxLevel(); }

    int UpgradeCardsNeeded() const;
    int UpgradePrice() const;
    // All of these are false at the maximum level.
    bool HasEnoughCardsToUpgrade() const;
    bool HasEnoughMoneyToUpgrade() const;
    bool CanUpgrade() const { return HasEnoughCardsToUpgrade() && HasEnoughMoneyToUpgrade(); }
    bool HasEnoughCardsToUpgradeWithRV() const;
    bool HasEnoughMoneyToUpgradeWithRV() const;
    bool CanUpgradeWithRV() const { return HasEnoughCardsToUpgradeWithRV() && HasEnoughMoneyToUpgradeWithRV(); }

    // Does nothing without the copies. The gold is the caller's to check.
    void DoUpgrade() const;
    // For the debug tools.
    void SetLevel(int powerLevel) const;

    // The first slot that wears it, or -1.
    int GetCurrentSelectedIndex() const;
    bool IsSelected() const { return GetCurrentSelectedIndex() != -1; }
    bool IsSelectedByCharacter(int slot) const;
    // See DeckManager::Select; ForceSelect is the way to equip.
    bool Select(int slot) const;
    void ForceSelect(int slot) const;

private:
    bool Covers(int owned, int needed, float waivedShare = 0.0f) const;
};
