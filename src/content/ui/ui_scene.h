#pragma once

// The recipe of the "UI" scene, which stays loaded for the whole run.
void BuildUiScene();
