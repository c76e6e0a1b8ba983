#pragma once

// The recipe of "Level_MainMenu": the player's two characters on the beach, and a camera for each menu.
void BuildMainMenuScene();
