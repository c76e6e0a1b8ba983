#pragma once

#include "engine/core/data_node.h"
#include "recipe.h"

namespace baker {

// The member's value, which must be above 0; `fallback` when there is no such member.
float ReadPositive(const engine::DataNode& node, std::string_view key, float fallback);

// An array of layers.
Instrument ReadInstrument(const engine::DataNode& layers);

}  // namespace baker
