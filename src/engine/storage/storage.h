#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/data_directory.h"
#include "engine/storage/save_contents.h"

namespace engine {

class SaveDatabase;

// The data directory and its save file, held in memory for the run. The engine owns it; game code goes through
// `SaveStore` and `Preferences`.
//
// A damaged file is set aside and the run starts fresh. A disk that refuses is logged and survived: the run goes
// on from memory and the file keeps its last good state.
class Storage {
public:
    static constexpr std::string_view kFileName = "GameSaveDatas.db";

    // Throws `DirectoryInUse` when another copy of the game has the directory.
    explicit Storage(const std::filesystem::path& directory);

    // Drops what was not committed, since it may be only half of a change.
    ~Storage();

    static Storage& Current();

    const std::filesystem::path& Directory() const { return directory_.Path(); }
    const SaveContents& Contents() const { return contents_; }

    void SetRecord(const std::string& key, std::string text);
    void SetPreference(const std::string& key, PreferenceValue value);
    void DeletePreference(const std::string& key);

    // Stores every change since the last successful commit, all or nothing.
    bool Commit();

private:
    enum class OpenResult { Opened, Damaged, Unavailable };

    OpenResult Open();
    bool SetDamagedFileAside() const;

    DataDirectory directory_;
    std::unique_ptr<SaveDatabase> database_;  // Empty when the file could not be read, so that it is never overwritten.
    SaveContents contents_;
    SaveChanges changes_;
};

}  // namespace engine
