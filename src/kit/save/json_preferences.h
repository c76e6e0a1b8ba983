#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "kit/prelude.h"

// Whole records in the preference store, for types that convert to and from JSON. Slow to compile: keep it out of
// other headers.
namespace VARNOKGameKit::UsefulExtensions {

template <class T>
T GetClass(const std::string& key, T defaultReturn) {
    const std::string text = Preferences::GetString(key);
    if (text.empty()) return defaultReturn;
    try {
        return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& failure) {
        Log::Error("The preference {} is unreadable: {}", key, failure.what());
        return defaultReturn;
    }
}

template <class T>
void SaveClass(const std::string& key, const T& record) {
    Preferences::SetString(key, nlohmann::json(record).dump());
    Preferences::Flush();
}

}  // namespace VARNOKGameKit::UsefulExtensions
