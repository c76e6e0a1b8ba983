#pragma once

#include <string>

#include "engine/core/color.h"

namespace services {

// One of the made-up games that the adverts are for, from assets/publisher/promoted_games.json.
struct PromotedGame {
    std::string titleTerm;
    std::string sloganTerm;
    std::string picture;
    engine::Color top;
    engine::Color bottom;
};

// Each in its turn.
const PromotedGame& NextPromotedGame();

}  // namespace services
