#pragma once

namespace playtest {

class Driver;

// Boots a driver that has run no frame yet as a player who is past every tutorial and has just reached the league,
// with gold and with cards typical of it. Throws Failure when there is no such league.
void StartAtLeague(Driver& driver, int league);

}  // namespace playtest
