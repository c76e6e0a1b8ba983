// An input is {"profile": ..., "preferences": {...}}, as playtest's `state` gives them, or else a raw stored profile.
#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "kit/prelude.h"
#include "kit/save/save_manager.h"
#include "playtest/driver.h"
#include "tour.h"

namespace {

using Json = nlohmann::json;

// Stores each entry by its JSON type. Booleans, nulls, arrays and objects are passed over.
void StorePreferences(const Json& preferences) {
    for (const auto& [key, value] : preferences.items()) {
        // A number too large for an int wraps around: 2147483648 is stored as -2147483648.
        if (value.is_number_integer()) Preferences::SetInt(key, static_cast<int>(value.get<int64_t>()));
        if (value.is_number_float()) Preferences::SetFloat(key, value.get<float>());
        if (value.is_string()) Preferences::SetString(key, value.get<std::string>());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Log::Capture quiet;
    const Json save = Json::parse(data, data + size, nullptr, false);
    // Covers text that does not parse as well as JSON of another kind. It is loaded as a profile
    // without a tour.
    if (!save.is_object()) {
        const Engine engine({});
        SaveStore::Write(SaveManager::saveName, std::string(data, data + size));
        SaveManager::LoadGame();
        return 0;
    }
    playtest::Driver game({});
    StorePreferences(save.value("preferences", Json()));
    // Has to be written before Tour boots the game. A missing profile is stored as the text
    // "null".
    SaveStore::Write(SaveManager::saveName, save.value("profile", Json()).dump());
    Tour(game);
    return 0;
}
