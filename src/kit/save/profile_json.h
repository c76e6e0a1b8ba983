#pragma once

#include <string>

#include "engine/core/data_node.h"
#include "kit/save/game_save_data.h"

// The profile as a JSON object, with each field under its own name.
namespace VARNOKGameKit::ProfileJson {

std::string Write(const GameSaveData& save);

// Fields that are missing or unreadable keep their defaults, and numbers are brought into range.
// Throws DataError when the value is no profile at all.
GameSaveData Read(const engine::DataNode& stored);

// Throws DataError, changing nothing, for an unknown field or a value of the wrong type.
void SetField(GameSaveData& save, std::string_view field, const engine::DataNode& value);

}  // namespace VARNOKGameKit::ProfileJson
