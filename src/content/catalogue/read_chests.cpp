/*
 * Turns each entry of "sets" in chests.json into a ChestsGlobalConfig and appends it to the
 * catalogue. Within a set the order of steps matters: the icons feed the two currency items, those
 * and the deck's cards form the list that forced loot may name, and the finished chests are what
 * the set's rules then point to. The deck must already be in the catalogue, since ReadChests
 * dereferences it.
 */
#include "app/config/remote_records.h"
#include "content/catalogue/catalogue_reading.h"
#include "progression/chests/chests_manager.h"

namespace CatalogueReading {
namespace {

using Items = std::vector<const ItemConfig*>;

// Gold and gem tables have one value fewer than there are leagues: with 5 leagues, ReadProgression
// asks for 4.
constexpr size_t kSeasonCount = LeaguesConfiguration::kLeagueCount - 1;

template <class Currency>
std::shared_ptr<const Currency> MakeCurrency(const Sprite& icon) {
    const auto item = std::make_shared<Currency>();
    item->ID = item->Name = Currency::kName;
    item->Icon = icon;
    return item;
}

ChestConfig::CurrencyProgression ReadProgression(const DataNode& node) {
    return {ReadShare(node["randomness"]), ReadTable(node["levelsValues"], kSeasonCount)};
}

void ReadCardOdds(const DataNode& node, ChestConfig& chest) {
    chest.CardAmountCurve = Curve::Read(node["CardAmountCurve"]);
    chest.DifferentItemCount = ReadCount(node["DifferentItemCount"], 1);
    node.Read("CanIncreaseRarity", chest.CanIncreaseRarity);
    for (const DataNode& forced : node["ForcedRarities"].Items()) {
        // Only these three names can be forced. They must stay in the order of Rarity's values,
        // because AsEnum turns a name's position into the value.
        chest.ForcedRarities.push_back(
            {forced["Rarity"].AsEnum<Rarity>({"Common", "Rare", "Epic"}), ReadShare(forced["percent"])});
    }
    chest.newLootChance = ReadShare(node["newLootChance"]);
    chest.chanceToLootCharacter = ReadShare(node["chanceToLootCharacter"]);
    chest.newCharacterProbabilityToAddToPool = ReadShare(node["newCharacterProbabilityToAddToPool"]);
    chest.minMaxCharacterCardAmount = node["minMaxCharacterCardAmount"].As<Vec2>();
}

void ReadForcedLoot(const DataNode& node, const Items& items, ChestConfig& chest) {
    node.Read("OnlyForcedLoots", chest.OnlyForcedLoots);
    // For a chest with only forced loot the list is required, so it goes on even when the key is
    // missing; for other chests the key is optional.
    if (!chest.OnlyForcedLoots && !node.Has("ForcedLoot")) return;
    for (const DataNode& line : node["ForcedLoot"].Items(1)) {
        chest.ForcedLoot.push_back(
            {ReadCount(line["Amount"], 1), ReadReference(line["item"], items, &ItemConfig::ID, "card or currency")});
    }
}

ChestConfig ReadChest(const DataNode& node, const ChestsGlobalConfig& set, const Items& items) {
    ChestConfig chest;
    // set._configs holds only the chests read before this one, so a repeated ID is caught at its
    // second use.
    chest.ID = ReadNewName(node["ID"], set._configs, &ChestConfig::ID);
    chest.Name = node["Name"].As<std::string>();
    chest.rarity = ReadRarity(node["rarity"]);
    // Needs _chestInfo to be filled already, which ReadSet does before it reads the chests.
    if (!set.GetChestInfo(chest.rarity)) node["rarity"].Fail("has no entry in _chestInfo");
    chest.IconClosed = ReadIcon(node["IconClosed"]);
    chest.IconOpened = ReadIcon(node["IconOpened"]);
    node.Read("CanRVMore", chest.CanRVMore);
    node.Read("OpensInstantly", chest.OpensInstantly);
    ReadForcedLoot(node, items, chest);
    // No currency or card odds are read for such a chest: those fields keep their defaults and the
    // keys may be left out.
    if (chest.OnlyForcedLoots) return chest;

    chest.goldProgression = ReadProgression(node["goldProgression"]);
    chest.gemProgression = ReadProgression(node["gemProgression"]);
    ReadCardOdds(node, chest);
    return chest;
}

void ReadChestList(const DataNode& list, const DeckGlobalConfig& deck, ChestsGlobalConfig& set) {
    // These raw pointers own nothing: the set and the deck keep the items alive. Both currencies
    // must exist by now, or the list would start with null pointers.
    Items items{set.GoldConfig.get(), set.GemConfig.get()};
    for (const auto& card : deck._configs) items.push_back(card.get());
    for (const DataNode& chest : list.Items())
        set._configs.push_back(std::make_shared<ChestConfig>(ReadChest(chest, set, items)));
    // Comes after the last chest is in _configs and before the lookups by FindChest below.
    set.Load();
    for (const char* id : {ChestsManager::kClassicChestID, ChestsManager::kMediumChestID}) {
        if (!set.FindChest(id)) list.Fail(fmt::format("lacks the chest \"{}\", which victories give", id));
    }
}

void ReadSetRules(const DataNode& node, ChestsGlobalConfig& set) {
    const auto chest = [&](std::string_view key) {
        // The rules keep plain pointers to chests that _configs owns. They survive the return of
        // the set by value, because each chest is a separate heap object behind a shared_ptr.
        return ReadReference(node[key], set._configs, &ChestConfig::ID, "chest").get();
    };
    set._defaultChest = chest("_defaultChest");
    set._freeChest = chest("_freeChest");
    set._firstChest = chest("_firstChest");
    set._lootUpgradePercent = ReadShare(node["_lootUpgradePercent"]);
    set._chestDelay = ReadCount(node["_chestDelay"], 1);
    set._mediumChestDelay = ReadCount(node["_mediumChestDelay"], 1);
    set._firstChestLevel = ReadCount(node["_firstChestLevel"]);
    node.Read("_featureEnable", set._featureEnable);
    set.MaxTimerChests = ReadCount(node["MaxTimerChests"], 1);
}

ChestsGlobalConfig ReadSet(const DataNode& node, const DeckGlobalConfig& deck) {
    ChestsGlobalConfig set;
    set.CoinIcon = ReadIcon(node["CoinIcon"]);
    set.GemIcon = ReadIcon(node["GemIcon"]);
    set.GoldConfig = MakeCurrency<GoldItemConfig>(set.CoinIcon);
    set.GemConfig = MakeCurrency<GemItemConfig>(set.GemIcon);
    for (const DataNode& info : node["_chestInfo"].Items())
        set._chestInfo.push_back({ReadRarity(info["rarity"]), info["displayName"].As<std::string>()});
    ReadChestList(node["_configs"], deck, set);
    ReadSetRules(node, set);
    return set;
}

}  // namespace

void ReadChests(const Files& files, Catalogue& catalogue) {
    for (const DataNode& set : files.Json("chests.json")["sets"].Items(1))
        catalogue.chestSets.push_back(ReadSet(set, *catalogue.deck));
}

}  // namespace CatalogueReading
