#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/save_contents.h"

struct sqlite3;

namespace engine {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), damaged(isDamage) {}

    bool damaged;  // The file's content is at fault, not the disk.
};

// The save file. Every operation throws `DatabaseError` when it fails.
class SaveDatabase {
public:
    explicit SaveDatabase(const std::filesystem::path& file);

    // Checks the whole file before trusting any of it.
    SaveContents Read();

    // One synced transaction: all of the changes are stored, or none.
    void Write(const SaveContents& contents, const SaveChanges& changes);

private:
    bool HasTables();
    void CheckIntegrity();
    void WriteChanges(const SaveContents& contents, const SaveChanges& changes);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
