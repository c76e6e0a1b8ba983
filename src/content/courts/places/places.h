#pragma once

#include "content/courts/stage/stage.h"

// The match camera sees a wedge that is 12 m wide at the net and 26 m wide 25 m beyond it, and little more
// than 12 m high; whatever should be seen in play stands inside it.
void BuildPalmBeach(Stage& stage);
void BuildBlueLagoon(Stage& stage);
void BuildSunsetPier(Stage& stage);
void BuildEmberCove(Stage& stage);
void BuildFrostPeak(Stage& stage);
void BuildSkylineRoof(Stage& stage);
void BuildStarlightArena(Stage& stage);
void BuildChampionsCourt(Stage& stage);
