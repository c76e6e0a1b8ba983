#pragma once

#include "engine/core/data_node.h"
#include "recipe.h"

namespace baker {

// What recipes refer to by name.
struct Library {
    engine::DataNode instruments;
    engine::DataNode chords;
};

// The recipe of the sound named by `node`'s key, or one for each of its variants: "hit_1", "hit_2" and so on.
// Throws DataError.
std::vector<Recipe> ReadRecipes(const engine::DataNode& node, const Library& library);

}  // namespace baker
