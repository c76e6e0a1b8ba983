/*
 * Loads the save file into memory once, serves reads from there and collects the changed keys
 * until a commit writes them together. Construction takes the directory first, then opens the
 * file; if its content is damaged, the file is renamed and opening is tried once more. When no
 * database could be opened the run still works from memory, but each commit fails.
 */
#include "engine/storage/storage.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/storage/backend/save_database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Storage* current = nullptr;

// Counts up from 1 until a name is free, so that a later damaged save does not replace an earlier
// one.
fs::path UnusedNameBeside(const fs::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(name, ignored)) return name;
    }
}

}  // namespace

Storage::Storage(const fs::path& directory) : directory_(directory) {
    ENSURE(!current, "only one storage is open at a time");
    if (Open() == OpenResult::Damaged && SetDamagedFileAside()) Open();
    current = this;
}

Storage::~Storage() { current = nullptr; }

Storage& Storage::Current() {
    ENSURE(current, "no engine is running");
    return *current;
}

void Storage::SetRecord(const std::string& key, std::string text) {
    contents_.records[key] = std::move(text);
    changes_.records.insert(key);
}

void Storage::SetPreference(const std::string& key, PreferenceValue value) {
    contents_.preferences[key] = std::move(value);
    changes_.preferences.insert(key);
}

void Storage::DeletePreference(const std::string& key) {
    // Noted before the erase, while `key` is sure to be readable: it may refer to the entry's own
    // key.
    changes_.preferences.insert(key);
    contents_.preferences.erase(key);
}

bool Storage::Commit() {
    try {
        if (!database_) throw DatabaseError("the save file could not be opened", false);
        database_->Write(contents_, changes_);
        // Reached only when the write succeeded. A throw skips it, so the changed keys stay for
        // the next commit.
        changes_ = {};
        return true;
    } catch (const DatabaseError& error) {
        Log::Error("Could not save to {}: {}", (Directory() / kFileName).string(), error.what());
        return false;
    }
}

Storage::OpenResult Storage::Open() {
    const fs::path file = Directory() / kFileName;
    try {
        auto database = std::make_unique<SaveDatabase>(file);
        contents_ = database->Read();
        // Kept only after a full read. If Read throws, the local connection is destroyed before
        // the caller renames the file, and `database_` stays empty.
        database_ = std::move(database);
        return OpenResult::Opened;
    } catch (const DatabaseError& error) {
        Log::Error("Could not read {}: {}", file.string(), error.what());
        return error.damaged ? OpenResult::Damaged : OpenResult::Unavailable;
    }
}

bool Storage::SetDamagedFileAside() const {
    const fs::path file = Directory() / kFileName;
    const fs::path aside = UnusedNameBeside(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("Could not set the damaged save aside: {}", error.message());
        return false;
    }
    Log::Warning("The damaged save is kept as {}; starting afresh", aside.string());
    return true;
}

}  // namespace engine
