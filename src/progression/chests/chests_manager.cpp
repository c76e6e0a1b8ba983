/*
 * Opens chests and generates their loot. OpenChest takes the `ChestIsOpening` flag, has
 * GenerateChest assemble the lines, marks and collects each one, and only then raises the events,
 * so listeners see a profile that already holds the loot. GenerateChest puts forced loot first,
 * then gold, gems and the cards from CardDraw. Configs are looked up in the set that the remote
 * configuration selects at the time of the call.
 */
#include "progression/chests/chests_manager.h"

#include "app/app.h"
#include "app/config/remote_config_loader.h"
#include "engine/storage/preferences.h"
#include "kit/save/save_manager.h"
#include "progression/chests/card_draw.h"
#include "progression/chests/chest_events.h"
#include "progression/deck/deck_manager.h"

namespace {

constexpr const char* kLastChestKey = "QZ_LAST_CHEST";

void MarkIfFirstCopy(const ItemConfig& item) {
    // Gold, gems and other items that are not cards fail the cast and are skipped.
    if (!dynamic_cast<const DeckCardGenericConfig*>(&item)) return;
    const auto card = DeckManager::Instance()->GetCardInstance(item.ID);
    // This has to be asked before the copies are collected, while the card still shows whether it
    // was unlocked earlier.
    if (!card || card->IsUnlocked()) return;
    card->SetCardIsNew(true);
    ChestEvents::OnNewCardFound.Raise();
}

}  // namespace

void ChestsManager::Load() {
    for (ChestsGlobalConfig& set : allChestConfigs) set.Load();
}

const ChestsGlobalConfig& ChestsManager::Config() const {
    return UsefulExtensions::GetClamped(allChestConfigs,
                                        RemoteConfigLoader::ChestEconomyConfig->ChestGlobalConfigurationIndex);
}

const ChestConfig* ChestsManager::GetChestConfigFromID(std::string_view id) const {
    const ChestConfig* chest = Config().FindChest(id);
    if (!chest) Log::Error("Asked for chest ID : {} that doesn't exist in the Config list", id);
    return chest;
}

const ChestConfig& ChestsManager::GetRandomChest() const { return *UsefulExtensions::GetRandom(Config()._configs); }

bool ChestsManager::IsForcedLoot(const ChestConfig& chestConfig, const ItemConfig& lootConfig) {
    // Compares addresses, so an equal but separate config does not count as forced.
    return std::ranges::count(chestConfig.ForcedLoot, &lootConfig, &ChestLoot::Loot::Config) > 0;
}

std::optional<ChestLoot> ChestsManager::OpenChest(const ChestConfig& config, int playerSeason,
                                                  TransactionPlacement placement, const Callback& callback) {
    // Tests and sets the flag in one step. A refused call leaves it set, and its callback is
    // neither called nor passed on.
    if (std::exchange(ChestIsOpening, true)) {
        Log::Error("Chest is already opening");
        return std::nullopt;
    }
    // Seasons below 1 draw as season 1, while Collect below still receives the season as it was
    // given.
    ChestLoot loot = GenerateChest(config, std::max(playerSeason, 1));
    for (const ChestLoot::Loot& line : loot.Loots) {
        MarkIfFirstCopy(*line.Config);
        line.Config->Collect(line.Amount, playerSeason, placement);
    }
    // Set before the event, so that a listener can already read LastChestOpened.
    lastChestOpened_ = &config;
    // The callback is only handed on here; calling it is up to whoever presents the loot.
    ChestEvents::OnChestOpened.Raise({loot}, callback);
    UpdateChestSlots();
    return loot;
}

std::optional<ChestLoot> ChestsManager::OpenChest(const ChestConfig& chest, TransactionPlacement placement,
                                                  const Callback& onOpenCallback) {
    return OpenChest(chest, GetLastLeagueUnlocked(), placement, onOpenCallback);
}

bool ChestsManager::OpenDefaultChest(const Callback& callback) {
    return OpenChest(*Config().DefaultChest(), TransactionPlacement::lootbox_end_of_level, callback).has_value();
}

ChestLoot ChestsManager::GenerateChest(const ChestConfig& config, int lastSeason) {
    // Starts from a copy of the forced lines, so the config itself stays unchanged.
    ChestLoot loot{&config, config.ForcedLoot};
    // Without any forced line the chest falls through to the ordinary draw instead of coming out
    // empty. This early return also skips recording the level for LastChest.
    if (config.OnlyForcedLoots && !loot.Loots.empty()) return loot;

    // An amount of 0 adds no line, so a chest without gold shows none; gems work alike.
    if (const int gold = config.GetGoldAtSeason(lastSeason); gold > 0)
        loot.Loots.push_back({gold, Config().GoldConfig.get()});
    if (const int gems = config.GetGemsAtSeason(lastSeason); gems > 0)
        loot.Loots.push_back({gems, Config().GemConfig.get()});
    // Ordinary cards go by the season passed in, but characters by the league in the save, even
    // when the two differ.
    const auto cards = CardDraw(config, *DeckManager::Instance(), Config().LootUpgradePercent())
                           .Draw(lastSeason, GetLastLeagueUnlocked());
    loot.Loots.insert(loot.Loots.end(), cards.begin(), cards.end());
    Preferences::SetInt(kLastChestKey, GetCurrentGameplayLevel());
    return loot;
}

int ChestsManager::LastChest() { return Preferences::GetInt(kLastChestKey); }

// Balances and progress are read straight from the current save, which must exist; the changes
// below go through App.
int ChestsManager::GetLastLeagueUnlocked() { return SaveManager::currentSave->lastLeagueNumber; }
int ChestsManager::GetCurrentGameplayLevel() { return SaveManager::currentSave->currentLevel; }
int ChestsManager::GetMoney() { return SaveManager::currentSave->currentGolds; }
int ChestsManager::GetGems() { return SaveManager::currentSave->currentGems; }
void ChestsManager::SpendMoney(int amount) { App::Instance()->RemoveGolds(amount); }
void ChestsManager::EarnMoney(int amount) { App::Instance()->AddGolds(amount); }
void ChestsManager::SpendGems(int amount) { App::Instance()->RemoveGems(amount); }
void ChestsManager::EarnGems(int amount) { App::Instance()->AddGems(amount); }
void ChestsManager::EarnStaminaConsumable(int amount) { App::Instance()->AddStaminaConsumable(amount); }
