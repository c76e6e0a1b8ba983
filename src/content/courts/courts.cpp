/*
 * Turns a scene index into a dressed court: the index picks a row of a fixed table, that row's
 * builder fills a new stage, and the row's setting goes back to the caller.
 */
#include "content/courts/courts.h"

#include "content/courts/places/places.h"
#include "engine/scene/template.h"

namespace {

struct Place {
    const char* name;
    void (*build)(Stage&);
    CourtSetting setting;
};

constexpr std::array<Place, kCourtCount> kPlaces{{
    {"Palm Beach", BuildPalmBeach},
    {"Blue Lagoon", BuildBlueLagoon},
    {"Sunset Pier", BuildSunsetPier},
    {"Ember Cove", BuildEmberCove},
    {"Frost Peak", BuildFrostPeak, {.isSand = false}},
    {"Skyline Roof", BuildSkylineRoof, {.isSand = false}},
    {"Starlight Arena", BuildStarlightArena},
    {"Champions' Court", BuildChampionsCourt},
}};

}  // namespace

CourtSetting DressCourt(int sceneIndex) {
    if (sceneIndex < 1 || sceneIndex > kCourtCount) {
        Log::Error("There is no court {}", sceneIndex);
        sceneIndex = 1;
    }
    // Indices start at 1 and rows at 0, so index 5 reads row 4, Frost Peak.
    const Place& place = kPlaces[sceneIndex - 1];
    const BuildScope scope;
    Stage stage(Object::Create(place.name));
    place.build(stage);
    return place.setting;
}
