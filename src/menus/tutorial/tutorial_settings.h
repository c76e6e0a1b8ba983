#pragma once

#include <string>
#include <vector>

#include "kit/prelude.h"

namespace engine {
class DataNode;
}

namespace Volley {

// One lesson of the guided match. Each list is cycled through by the rallies that succeed.
struct TutorialStep {
    int stopTimeCount = 2;  // so many rallies are guided
    int successObjective = 5;
    Vec3 adversaryPos{0.0f, 0.0f, 4.0f};
    std::vector<Vec3> adversaryAimPos{{0.0f, 0.0f, 4.0f}};
    std::vector<Vec3> playerFrontPos{{1.0f, 0.0f, -2.0f}};
    std::vector<Vec3> playerBackPos{{-1.0f, 0.0f, -4.5f}};
    std::string description;  // a localisation term
};

struct TutorialSettings {
    static constexpr int kPassAndAttackStep = 0;
    static constexpr int kDigStep = 1;

    std::vector<TutorialStep> tutorialSteps;

    static TutorialSettings Read(const DataNode& node);

    const std::vector<TutorialStep>& TutorialSteps() const { return tutorialSteps; }
};

}  // namespace Volley
