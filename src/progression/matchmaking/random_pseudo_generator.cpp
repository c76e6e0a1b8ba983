/*
 * Splits the text of names into a list on first use and picks random entries from it.
 */
#include "progression/matchmaking/random_pseudo_generator.h"

#include <sstream>

#include "kit/util/useful_extensions.h"

std::string RandomPseudoGenerator::GetRandomPseudo() {
    if (usernamesList.empty()) LoadPseudoList();
    return UsefulExtensions::GetRandom(usernamesList);
}

void RandomPseudoGenerator::LoadPseudoList() {
    std::istringstream lines(usernames);
    // std::ws swallows newlines too, which is how blank lines vanish.
    for (std::string name; std::getline(lines >> std::ws, name);) {
        usernamesList.push_back(name.substr(0, name.find_last_not_of(" \t\r") + 1));
    }
}
