#pragma once

#include <vector>

#include "kit/enums/stat_type.h"
#include "progression/cards/card_class.h"
#include "progression/cards/card_upgrade_price.h"
#include "progression/cards/item_config.h"

namespace Volley {

struct StatConfig {
    StatType type = StatType::Power;
    Sprite icon;
};

// A card of the deck.
class DeckCardGenericConfig : public ItemConfig {
public:
    // One stat that the card raises.
    struct StatInfo {
        StatConfig statConfig;
        std::vector<int> levelsValues;  // From power level 1 up.

        int GetStatValue(int level) const { return UsefulExtensions::GetClamped(levelsValues, std::max(level, 1) - 1); }
    };

    bool CanBeUsedByMultipleCharacters = false;  // A starter card, which both characters may wear at once.
    bool IsDefault = false;                      // Owned from the start.
    CardUpgradePriceInCards cardUpgradePriceInCards;
    CardUpgradePriceInGolds cardUpgradePriceInGolds;
    std::vector<StatInfo> _statsInfos;  // One or two.

    virtual CardClass Class() const = 0;
    const std::vector<StatInfo>& StatsInfos() const { return _statsInfos; }
    // The localisation term of the name that the player sees.
    std::string NameTerm() const { return "Equipment/" + ID; }

    void Collect(int amount, int seasonNumber, TransactionPlacement placement) const override;
};

using CardList = std::vector<const DeckCardGenericConfig*>;

class CharacterCardConfig final : public DeckCardGenericConfig {
public:
    // The menu's gradient behind the character.
    Color gradientColor1;
    Color gradientColor2;
    Color footerColor;
    Color footerShadowColor;

    CardClass Class() const override { return CardClass::Character; }
};

class HatCardConfig final : public DeckCardGenericConfig {
public:
    CardClass Class() const override { return CardClass::Hat; }
};

class OutfitCardConfig final : public DeckCardGenericConfig {
public:
    CardClass Class() const override { return CardClass::Outfit; }
};

class WorkoutCardConfig final : public DeckCardGenericConfig {
public:
    CardClass Class() const override { return CardClass::Workout; }
};

}  // namespace Volley
