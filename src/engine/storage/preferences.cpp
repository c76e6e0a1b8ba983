/*
 * Typed access to the preference table that the current Storage keeps in memory. Readers look into
 * that table directly, while setters and deletions go through Storage, which also notes the key
 * for the next commit.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/storage.h"

namespace engine::Preferences {
namespace {

template <typename T>
T Get(std::string_view key, T fallback) {
    const auto entry = All().find(key);
    // `get_if` gives null for another type and nothing is converted, so an int of 3 read through
    // GetFloat gives the fallback, not 3.0.
    const T* value = entry == All().end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string GetString(std::string_view key, std::string fallback) { return Get(key, std::move(fallback)); }

bool Has(std::string_view key) { return All().contains(key); }

const PreferenceTable& All() { return Storage::Current().Contents().preferences; }

void SetInt(const std::string& key, int value) { Storage::Current().SetPreference(key, value); }

void SetFloat(const std::string& key, float value) { Storage::Current().SetPreference(key, value); }

void SetString(const std::string& key, std::string value) { Storage::Current().SetPreference(key, std::move(value)); }

void Delete(const std::string& key) { Storage::Current().DeletePreference(key); }

// Goes key by key, so that each one is noted as changed. Starting again from the first entry keeps
// no iterator across an erase.
void DeleteAll() {
    while (!All().empty()) Delete(std::string(All().begin()->first));
}

bool Flush() { return Storage::Current().Commit(); }

}  // namespace engine::Preferences
