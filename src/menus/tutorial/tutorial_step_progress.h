#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "menus/tutorial/tutorial_settings.h"

namespace engine {
class Image;
}

namespace Volley {

// One rally of a lesson: dull until it has been won.
class TutorialUIBall : public Component {
public:
    Handle<Image> _enabledIMG;
    Handle<Image> _disabledIMG;
    Handle<Image> _glowIMG;

    bool IsLit() const;
    void EnableBallIMG();

private:
    void OnCreate() override;
};

// The row of a lesson's rallies.
class TutorialStepProgress : public Component {
public:
    Handle<Object> slotsParent;
    Template<TutorialUIBall> ballPrefab;
    TutorialSettings tutoSettings;

    void StartPassAndAttack() { Start(TutorialSettings::kPassAndAttackStep); }
    void StartDig() { Start(TutorialSettings::kDigStep); }
    void NotifyProgress();

private:
    void Start(int step);

    size_t currentProgress = 0;
    std::vector<Handle<TutorialUIBall>> slots;
};

}  // namespace Volley
