#pragma once

#include <string>
#include <vector>

#include "kit/prelude.h"

// The user names of generated opponents.
class RandomPseudoGenerator : public Component {
public:
    std::string usernames;  // One name a line.
    std::vector<std::string> usernamesList;

    std::string GetRandomPseudo();
    // Names are trimmed and blank lines skipped.
    void LoadPseudoList();
};
