/*
 * Turns a profile into JSON text and back. EachField is the one list of stored names and their
 * fields: Write encodes along it, and DecodeField searches it for the field that a name belongs
 * to. Codec's overloads convert the values and call each other for nested ones. Read and SetField
 * both finish with Repair, which clamps numbers and mends the chests. The pixels of the profile
 * picture stay in their own file, which Write does not touch.
 */
#include "kit/save/profile_json.h"

#include <nlohmann/json.hpp>

#include "app/config/remote_records.h"
#include "engine/render/bitmap.h"
#include "engine/storage/save_store.h"
#include "progression/chests/locked_chest.h"

namespace VARNOKGameKit::ProfileJson {
namespace {

using Json = nlohmann::ordered_json;
using Picture = std::shared_ptr<const Bitmap>;
using Chest = std::shared_ptr<LockedChest>;

// Save is deduced, so the same list serves the const profile of Write and the mutable one of
// DecodeField. The names are the stored keys: after a rename, the value under the old key is
// ignored and the field starts from its default. A field left out here is neither written nor
// read. The order of the lines is the order in the text.
template <class Save, class Visit>
void EachField(Save& save, Visit visit) {
    visit("vibrationsEnabled", save.vibrationsEnabled);
    visit("soundsEnabled", save.soundsEnabled);
    visit("musicEnabled", save.musicEnabled);
    visit("doneTutorial", save.doneTutorial);
    visit("currentLevel", save.currentLevel);
    visit("currentGolds", save.currentGolds);
    visit("currentGems", save.currentGems);
    visit("currentTickets", save.currentTickets);
    visit("currentElo", save.currentElo);
    visit("currentTrophies", save.currentTrophies);
    visit("lastLeagueNumber", save.lastLeagueNumber);
    visit("lastLeagueUnlockTimestamp", save.lastLeagueUnlockTimestamp);
    visit("finishEquipTutorialTimestamp", save.finishEquipTutorialTimestamp);
    visit("lastLeagueTrophies", save.lastLeagueTrophies);
    visit("lastLeagueWinStreak", save.lastLeagueWinStreak);
    visit("leagueActivated", save.leagueActivated);
    visit("leagueUnlocked", save.leagueUnlocked);
    visit("strengthUpgradeLevel", save.strengthUpgradeLevel);
    visit("speedUpgradeLevel", save.speedUpgradeLevel);
    visit("staminaUpgradeLevel", save.staminaUpgradeLevel);
    visit("playerName", save.playerName);
    visit("currentPlayerColor", save.currentPlayerColor);
    visit("playerProfilePictureTexture", save.playerProfilePictureTexture);
    visit("leaguesInternalProgression", save.leaguesInternalProgression);
    visit("currentSkinModelNames", save.currentSkinModelNames);
    visit("currentSkinHatNames", save.currentSkinHatNames);
    visit("currentSkinOutfitNames", save.currentSkinOutfitNames);
    visit("initializedItems", save.initializedItems);
    visit("ownedItems", save.ownedItems);
    visit("ownedCharacter", save.ownedCharacter);
    visit("equipedItems", save.equipedItems);
    visit("equipedCharacters", save.equipedCharacters);
    visit("TimerChests", save.TimerChests);
    visit("FreeChest", save.FreeChest);
    visit("staminaConsumableCount", save.staminaConsumableCount);
    visit("firstLootboxObtained", save.firstLootboxObtained);
    visit("lootboxTutorialDone", save.lootboxTutorialDone);
    visit("equipTutorialDone", save.equipTutorialDone);
    visit("upgradeTutorialDone", save.upgradeTutorialDone);
    visit("consumablesTutorialDone", save.consumablesTutorialDone);
    visit("lineUpTabNewItemNotifCounter", save.lineUpTabNewItemNotifCounter);
}

// The stored form of each type of field. A struct, so that the overloads can call each other in any order.
struct Codec {
    // Enums are scalars too, so a colour is stored as its number.
    template <class T>
    static Json Encode(const T& value) requires std::is_scalar_v<T> || std::same_as<T, std::string> {
        return value;
    }
    template <class T>
    static void Decode(const DataNode& node,
                       T& value) requires std::is_arithmetic_v<T> || std::same_as<T, std::string> {
        value = node.As<T>();
    }
    static void Decode(const DataNode& node, ColorType& color) {
        // A number outside the range becomes the nearest colour: -1 gives the first, and one too
        // large gives the last.
        color = static_cast<ColorType>(std::clamp(node.As<int>(), 0, kColorTypeCount - 1));
    }

    // A string is a random access range of characters as well; without the exclusion it would
    // match both this overload and the one for scalars.
    template <class List>
    static Json Encode(const List& list) requires std::ranges::random_access_range<List> &&
        (!std::same_as<List, std::string>) {
        Json json = Json::array();
        for (const auto& item : list) json.push_back(Encode(item));
        return json;
    }
    template <class T>
    static void Decode(const DataNode& node, std::vector<T>& list) {
        // Appends to the list, which must therefore come in empty, as the fresh value from
        // DecodeField does.
        for (const DataNode& item : node.Items()) Decode(item, list.emplace_back());
    }
    template <class T, size_t N>
    static void Decode(const DataNode& node, std::array<T, N>& list) {
        const auto items = node.Items(N);
        for (size_t i = 0; i < N; ++i) Decode(items[i], list[i]);
    }

    template <class T>
    static Json Encode(const std::map<std::string, T>& map) {
        Json json = Json::object();
        for (const auto& [key, value] : map) json[key] = Encode(value);
        return json;
    }
    template <class T>
    static void Decode(const DataNode& node, std::map<std::string, T>& map) {
        for (const DataNode& member : node.Members()) Decode(member, map[member.Key()]);
    }

    // An empty value is stored as null, so that it keeps its place in an array: a player who wears
    // only a body item gets null, then the item.
    template <class T>
    static Json Encode(const std::optional<T>& value) {
        return value ? Encode(*value) : Json();
    }
    template <class T>
    static void Decode(const DataNode& node, std::optional<T>& value) {
        if (!node.IsNull()) Decode(node, value.emplace());
    }

    // Also takes an EquipableCharacter, which adds no fields to its base. The item type is an
    // index into kItemTypeNames, so that list must keep the order of the enum.
    static Json Encode(const EquipableItem& item) {
        return {{"itemName", item.itemName},
                {"itemIcon", item.itemIcon},
                {"rarity", NameOf(item.rarity)},
                {"itemType", kItemTypeNames.at(static_cast<size_t>(item.itemType))}};
    }
    static void Decode(const DataNode& node, EquipableItem& item) {
        item = {node["itemName"].As<std::string>(), node["itemIcon"].As<std::string>(),
                node["rarity"].AsEnum<Rarity>(kRarityNames), node["itemType"].AsEnum<ItemType>(kItemTypeNames)};
    }

    static Json Encode(const TimerClass& timer) { return {{"ID", timer.ID}, {"TimerSave", timer.TimerSave}}; }
    static void Decode(const DataNode& node, TimerClass& timer) {
        timer.ID = node["ID"].As<std::string>();
        node.Read("TimerSave", timer.TimerSave);
    }

    static Json Encode(const Chest& chest) {
        if (!chest) return {};
        return {{"ChestID", chest->ChestID},
                {"_timer", Encode(chest->_timer)},
                {"HasAlreadyWatchedRV", chest->HasAlreadyWatchedRV}};
    }
    static void Decode(const DataNode& node, Chest& chest) {
        if (node.IsNull()) return;
        // The kind of a chest is not stored, so each comes back as a plain LockedChest. Repair
        // gives the one in FreeChest its own type again.
        chest = std::make_shared<LockedChest>(node["ChestID"].As<std::string>());
        if (const auto timer = node.Find("_timer")) Decode(*timer, chest->_timer);
        node.Read("HasAlreadyWatchedRV", chest->HasAlreadyWatchedRV);
    }

    // Only the file's name goes into the JSON, or null when there is no picture.
    static Json Encode(const Picture& picture) { return picture ? Json(kProfilePictureFile) : Json(); }
    static void Decode(const DataNode& node, Picture& picture) {
        if (node.IsNull()) return;
        // The file is found by the constant, not by the stored text. If it gives no image, the
        // picture stays empty.
        if (auto image = SaveStore::ReadImage(kProfilePictureFile))
            picture = std::make_shared<Bitmap>(std::move(*image));
    }
};

// False when the profile has no such field.
bool DecodeField(GameSaveData& save, std::string_view name, const DataNode& node) {
    bool known = false;
    EachField(save, [&]<class T>(std::string_view fieldName, T& field) {
        if (fieldName != name) return;
        // Decoded into a fresh value first, so a failure leaves the field as it was, and a list
        // replaces the old one instead of growing it.
        T value{};
        Codec::Decode(node, value);
        field = std::move(value);
        known = true;
    });
    return known;
}

void BringNumbersIntoRange(GameSaveData& save) {
    // Far beyond any real profile, and far enough below the limits of their types to be counted on from.
    constexpr int kLargestCount = 1'000'000'000;
    constexpr int64_t kLatestTimestamp = 253'402'300'799'000;  // The end of the year 9999.

    // The last valid number is one below the count of leagues.
    save.lastLeagueNumber = std::clamp(save.lastLeagueNumber, 0, LeaguesConfiguration::kLeagueCount - 1);
    save.currentLevel = std::clamp(save.currentLevel, 1, kLargestCount);
    // May be negative, so it is only kept from falling too far.
    save.lastLeagueTrophies = std::max(save.lastLeagueTrophies, -kLargestCount);
    // Amounts held have no upper limit here: 2,000,000,000 gold stays as it is, while a rating of
    // that size is cut to 1,000,000,000.
    for (int* held : {&save.currentGolds, &save.currentGems, &save.currentTrophies, &save.staminaConsumableCount})
        *held = std::max(*held, 0);
    for (int* count : {&save.currentElo, &save.lastLeagueWinStreak, &save.strengthUpgradeLevel, &save.speedUpgradeLevel,
                       &save.staminaUpgradeLevel, &save.lineUpTabNewItemNotifCounter}) {
        *count = std::clamp(*count, 0, kLargestCount);
    }
    for (int& trophies : save.leaguesInternalProgression) trophies = std::clamp(trophies, 0, kLargestCount);
    for (int64_t* moment : {&save.lastLeagueUnlockTimestamp, &save.finishEquipTutorialTimestamp}) {
        *moment = std::clamp<int64_t>(*moment, 0, kLatestTimestamp);
    }
}

void Repair(GameSaveData& save) {
    BringNumbersIntoRange(save);
    // A null in the stored list decodes to an empty pointer, and these are dropped here.
    std::erase(save.TimerChests, nullptr);
    // A chest that already has the right type is kept as the same object, so repeated repairs do
    // not replace it.
    if (save.FreeChest && !dynamic_cast<FreeChest*>(save.FreeChest.get())) {
        save.FreeChest = std::make_shared<FreeChest>(*save.FreeChest);
    }
}

}  // namespace

std::string Write(const GameSaveData& save) {
    Json json;
    EachField(save, [&](const char* name, const auto& field) { json[name] = Codec::Encode(field); });
    // Compact text with UTF-8 left unescaped. Bytes that are not valid UTF-8, such as in a
    // player's name, are replaced; by default the library would throw and nothing would be
    // written.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Starts from the defaults and decodes each member by itself, so a damaged one costs only its own
// field. A member that is absent keeps its default, such as 200 gems.
GameSaveData Read(const DataNode& stored) {
    GameSaveData save;
    bool isProfile = false;
    for (const DataNode& member : stored.Members()) {
        try {
            // An exception skips the assignment, so data whose known fields all fail to decode
            // counts as no profile either.
            isProfile |= DecodeField(save, member.Key(), member);
        } catch (const DataError& failure) {
            Log::Error("{}; the default is used", failure.what());
        }
    }
    if (!isProfile) stored.Fail("has no field of a profile");
    Repair(save);
    return save;
}

// Unlike Read, lets a decoding failure through to the caller, with the profile unchanged.
void SetField(GameSaveData& save, std::string_view field, const DataNode& value) {
    if (!DecodeField(save, field, value)) throw DataError(fmt::format("The profile has no field \"{}\"", field));
    // The new value is held to the same ranges as a loaded one: setting currentLevel to 0 stores
    // 1.
    Repair(save);
}

}  // namespace VARNOKGameKit::ProfileJson
