#pragma once

namespace playtest {

class Driver;

// Takes one step toward the start screen from wherever a monkey or a script has left the game: out of a service's
// sheet, a popup or another screen. False when there is no such step to take.
bool TakeAStepBack(Driver& driver);

}  // namespace playtest
