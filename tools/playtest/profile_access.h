#pragma once

#include <functional>

#include "kit/save/game_save_data.h"

namespace playtest {

// The player's profile, even in the first frames of a run, before the game itself has loaded it.
const VARNOKGameKit::GameSaveData& Profile();

// A change made that early is stored, so that the game starts from it.
void EditProfile(const std::function<void(VARNOKGameKit::GameSaveData&)>& edit);

}  // namespace playtest
