#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/persistent_manager.h"
#include "progression/chests/chests_global_config.h"

class LockedChest;

// Makes and hands out the loot of chests, and keeps the chests that wait in the profile's timer slots.
class ChestsManager : public PersistentManager<ChestsManager> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kClassicChestID = "classicbag";
    static constexpr const char* kMediumChestID = "mediumbag";

    std::vector<ChestsGlobalConfig> allChestConfigs;
    // Set by each opening, and cleared when a popup hides. Further openings are refused meanwhile.
    bool ChestIsOpening = false;

    // The set that the remote configuration chooses.
    const ChestsGlobalConfig& Config() const;
    // Ignores case. Null, with an error in the log, when there is no such chest.
    const ChestConfig* GetChestConfigFromID(std::string_view id) const;
    const ChestConfig& GetRandomChest() const;
    static bool IsForcedLoot(const ChestConfig& chestConfig, const ItemConfig& lootConfig);

    // Gives the loot and announces it. While another chest is opening it gives nothing and changes nothing, so take
    // the price, or the chest out of its slot, only on success.
    [[nodiscard]] std::optional<ChestLoot> OpenChest(const ChestConfig& config, int playerSeason,
                                                     TransactionPlacement placement, const Callback& callback = {});
    // At the player's highest league.
    [[nodiscard]] std::optional<ChestLoot> OpenChest(const ChestConfig& chest, TransactionPlacement placement,
                                                     const Callback& onOpenCallback = {});
    bool OpenDefaultChest(const Callback& callback = {});
    // Draws the loot without giving it.
    ChestLoot GenerateChest(const ChestConfig& config, int lastSeason);
    const ChestConfig* LastChestOpened() const { return lastChestOpened_; }
    // The player's level when loot was last drawn.
    static int LastChest();

    // These save the profile.
    void CollectTimerChest(const ChestConfig& chest);
    const ChestConfig& CollectVictoryTimerChest();
    const ChestConfig& CollectFirstChest();
    void CollectRandomTimerChest() { CollectTimerChest(GetRandomChest()); }
    void ClearAllRandomTimerChests();
    // Only a chest that really opens is paid for and leaves its slot, and its loot is in the save that says so.
    void OpenWaitingChest(std::shared_ptr<LockedChest> data, TransactionPlacement placement, const Callback& pay = {});
    // Takes an opened chest out of its slot.
    void TimerChestOpened(const LockedChest& data);

    // Does nothing while there is a free chest.
    void CreateFirstFreeChest();
    static void UpdateChestSlots();
    // Only one such chest may count down at a time.
    bool IsAnyChestOpeningExceptFreebag() const;
    bool HasSpaceForAnotherChest() const;
    // Whether a win at the present level earns a chest.
    bool ChestAvailable() const;

    static int GetLastLeagueUnlocked();
    static int GetCurrentGameplayLevel();
    static int GetMoney();
    static int GetGems();
    static void SpendMoney(int amount);
    static void EarnMoney(int amount);
    static void SpendGems(int amount);
    static void EarnGems(int amount);
    static void EarnStaminaConsumable(int amount);

private:
    void Load() override;

    const ChestConfig* lastChestOpened_ = nullptr;
};
