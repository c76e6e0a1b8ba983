/*
 * Builds the lessons from a data node: Read goes through the steps, ReadStep fills one lesson by
 * key, and ReadPlaces collects a list of positions.
 */
#include "menus/tutorial/tutorial_settings.h"

#include "engine/core/data_node.h"

namespace Volley {
namespace {

std::vector<Vec3> ReadPlaces(const DataNode& node) {
    std::vector<Vec3> places;
    for (const DataNode& place : node.Items(1)) places.push_back(place.As<Vec3>());
    return places;
}

TutorialStep ReadStep(const DataNode& node) {
    return {.stopTimeCount = node["stopTimeCount"].As<int>(),
            .successObjective = node["successObjective"].As<int>(),
            .adversaryPos = node["adversaryPos"].As<Vec3>(),
            .adversaryAimPos = ReadPlaces(node["adversaryAimPos"]),
            .playerFrontPos = ReadPlaces(node["playerFrontPos"]),
            .playerBackPos = ReadPlaces(node["playerBackPos"]),
            .description = node["description"].As<std::string>()};
}

}  // namespace

TutorialSettings TutorialSettings::Read(const DataNode& node) {
    TutorialSettings settings;
    // A step's place in the list is its index, so pass and attack must come first and the dig
    // second; kDigStep + 1 is 2, the number of those steps.
    for (const DataNode& step : node["steps"].Items(kDigStep + 1)) settings.tutorialSteps.push_back(ReadStep(step));
    return settings;
}

}  // namespace Volley
