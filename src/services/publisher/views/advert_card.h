#pragma once

namespace services {

class Advert;
struct PromotedGame;

// Covers the screen with an advert for the game, until the returned countdown closes.
Advert& OpenAdvertCard(const PromotedGame& game, bool rewarded);

}  // namespace services
