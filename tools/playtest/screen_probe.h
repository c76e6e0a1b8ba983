#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Object;
}

// What a player can see and reach. A name is an object's own, or "Ancestor/Name" with any number of ancestors.
namespace playtest {

class Driver;

std::vector<engine::Handle<engine::Object>> FindObjects(std::string_view name);

// Active and, for a part of the interface, neither faded out, shrunk away nor off the screen.
bool IsOnScreen(const engine::Object& object);

bool IsLoadingScreenUp();

// Runs until the object is on screen with no loading screen up, and then until its entrance is over.
// Throws Failure when the time runs out.
void RunUntilShown(Driver& driver, std::string_view name, double timeoutSeconds);

// A screen pixel at which a press reaches the object. Throws Failure, saying what is in the way, when there is none.
engine::Vec2 TapPointOf(std::string_view name);

struct ReachableButton {
    engine::Handle<engine::Object> object;
    engine::Vec2 point;
};

// Everything on screen that listens for presses and would get one.
std::vector<ReachableButton> ReachableButtons();

}  // namespace playtest
