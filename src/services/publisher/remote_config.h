#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/data_node.h"

// Values that the publisher sets from afar, as records of fields: {"GameConfiguration": {"scoreToWin": 2}}.
namespace services::RemoteConfig {

// Throws DataError, naming the file, unless it holds a JSON object of objects.
engine::DataNode ReadFile(const std::filesystem::path& file);

void Set(const engine::DataNode& records);

// Empty when the publisher sets nothing for this record.
std::optional<engine::DataNode> Record(std::string_view name);

}  // namespace services::RemoteConfig
