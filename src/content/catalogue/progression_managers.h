#pragma once

#include "app/app.h"

class RemoteConfigLoader;

// Gives the application object the managers of the progression game, filled from the catalogue: leagues, deck,
// chests, matchmaking, gear and adverts. Call it inside the object's recipe.
void AddProgressionManagers(App& app);

// Adds the loader, told how many of the catalogue's sets the remote indices may choose among. Call it inside a
// recipe. Throws DataError when the catalogue is faulty.
RemoteConfigLoader& AddRemoteConfigLoader(Object& object);
