/*
 * Loads the promoted games from an asset and hands them out in rotation, with one turn counter
 * shared by all callers.
 */
#include "services/publisher/promoted_games.h"

#include "engine/core/data_node.h"
#include "engine/core/run_static.h"

namespace services {
namespace {

using namespace engine;

std::vector<PromotedGame> Load() {
    std::vector<PromotedGame> loaded;
    for (const DataNode& node : DataNode::LoadAsset("publisher/promoted_games.json").Items(1)) {
        loaded.push_back({node["title"].As<std::string>(), node["slogan"].As<std::string>(),
                          node["picture"].As<std::string>(), node["top"].As<Color>(), node["bottom"].As<Color>()});
    }
    return loaded;
}

RunStatic<std::vector<PromotedGame>> games(Load);
RunStatic<size_t> turn;

}  // namespace

// With 3 games, turns 0, 1, 2, 3 give games 0, 1, 2, 0. The modulo needs a list that is not empty.
const PromotedGame& NextPromotedGame() { return (*games)[(*turn)++ % games->size()]; }

}  // namespace services
