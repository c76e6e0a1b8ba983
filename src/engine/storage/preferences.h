#pragma once

#include <string>
#include <string_view>

#include "engine/storage/preference_value.h"

// Small named values that outlive the run. A change is seen at once, but reaches the disk only with the next
// `SaveStore::Write` or `Flush`, so that after a crash the preferences agree with the saved records.
// Reading a key that is absent, or that holds another type, gives the fallback.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string fallback = {});
bool Has(std::string_view key);
const PreferenceTable& All();

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
void Delete(const std::string& key);
void DeleteAll();

// False, with an error in the log, when the disk refuses; the changes then wait for the next attempt.
bool Flush();

}  // namespace engine::Preferences
