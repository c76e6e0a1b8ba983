#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/chests/chest_config.h"

struct ChestGeneralInfo {
    Rarity rarity = Rarity::Common;
    std::string displayName;

    // The remote wait for this rarity.
    int minutesToUnlock() const;
};

// One set of chests with the rules for earning them.
struct ChestsGlobalConfig {
    std::vector<std::shared_ptr<const ChestConfig>> _configs;
    std::vector<ChestGeneralInfo> _chestInfo;
    const ChestConfig* _defaultChest = nullptr;
    const ChestConfig* _freeChest = nullptr;
    const ChestConfig* _firstChest = nullptr;
    float _lootUpgradePercent = 0.0f;  // The chance, 0..1, of each attempt to promote a copy.
    std::shared_ptr<const GoldItemConfig> GoldConfig;
    std::shared_ptr<const GemItemConfig> GemConfig;
    Sprite CoinIcon;
    Sprite GemIcon;
    int _chestDelay = 1;         // Wins from one chest to the next.
    int _mediumChestDelay = 10;  // Wins from one medium chest to the next.
    int _firstChestLevel = 7;    // Winning this match gives the first chest.
    bool _featureEnable = true;
    int MaxTimerChests = 5;

    // By lower-case ID; filled by Load.
    std::map<std::string, const ChestConfig*> Configs;

    const ChestConfig* DefaultChest() const { return _defaultChest; }
    const ChestConfig* FreeChest() const { return _freeChest; }
    const ChestConfig* FirstChest() const { return _firstChest; }
    float LootUpgradePercent() const { return _lootUpgradePercent; }
    int ChestDelay() const { return _chestDelay; }
    int MediumChestDelay() const { return _mediumChestDelay; }
    int FirstChestLevel() const { return _firstChestLevel; }
    bool FeatureEnable() const { return _featureEnable; }

    void Load();

    // Both give null when there is none. Case is ignored in the ID.
    const ChestConfig* FindChest(std::string_view id) const;
    const ChestGeneralInfo* GetChestInfo(Rarity rarity) const;
};
