#pragma once

namespace playtest {
class Driver;
}

// Boots the game and goes, as fast as it can, everywhere that reads a save or a configuration: each tab, the leagues,
// a match and its settlement.
void Tour(playtest::Driver& game);
