#pragma once

// It stays loaded beneath everything.
inline constexpr const char* kBootScene = "Boot";

// Makes every scene of the game known by its name.
void DefineScenes();
