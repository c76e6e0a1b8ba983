/*
 * Indexes a set's chests by lower-case ID and looks up their details by rarity. Load has to run
 * before FindChest can find anything, and both use LowerCase, so keys and queries agree.
 */
#include "progression/chests/chests_global_config.h"

#include <cctype>

#include "app/config/remote_config_loader.h"
#include "kit/util/useful_extensions.h"

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower;
    // Unsigned, because std::tolower is undefined for negative values other than EOF.
    for (const unsigned char letter : text) lower += static_cast<char>(std::tolower(letter));
    return lower;
}

}  // namespace

int ChestGeneralInfo::minutesToUnlock() const {
    // The rarity's number is the index into the wait times.
    return UsefulExtensions::GetClamped(RemoteConfigLoader::ChestEconomyConfig->WaitTimes, static_cast<int>(rarity));
}

void ChestsGlobalConfig::Load() {
    Configs.clear();
    for (const auto& chest : _configs) {
        // IDs that differ only in case share one key, and the later chest wins. The map only
        // points at chests that `_configs` keeps alive.
        if (chest) Configs[LowerCase(chest->ID)] = chest.get();
    }
}

const ChestConfig* ChestsGlobalConfig::FindChest(std::string_view id) const {
    const auto chest = Configs.find(LowerCase(id));
    return chest == Configs.end() ? nullptr : chest->second;
}

const ChestGeneralInfo* ChestsGlobalConfig::GetChestInfo(Rarity rarity) const {
    const auto info = std::ranges::find(_chestInfo, rarity, &ChestGeneralInfo::rarity);
    return info == _chestInfo.end() ? nullptr : &*info;
}
