/*
 * Holds one set of records for the run. Set replaces it whole and merges nothing; before that,
 * each lookup is empty.
 */
#include "services/publisher/remote_config.h"

#include "engine/core/run_static.h"

namespace services::RemoteConfig {
namespace {

engine::RunStatic<std::optional<engine::DataNode>> current;

}  // namespace

engine::DataNode ReadFile(const std::filesystem::path& file) {
    engine::DataNode records = engine::DataNode::LoadFile(file);
    // Checked while reading, so that {"a": 1} fails here and not later, when someone looks for a
    // field.
    for (const engine::DataNode& record : records.Members()) {
        if (!record.IsObject()) record.Fail("expected an object of fields");
    }
    return records;
}

void Set(const engine::DataNode& records) { *current = records; }

std::optional<engine::DataNode> Record(std::string_view name) {
    return *current ? (*current)->Find(name) : std::nullopt;
}

}  // namespace services::RemoteConfig
