#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/singleton.h"

namespace engine {
class Canvas;
class LocalizedLabel;
class UiRect;
}  // namespace engine

namespace VARNOKGameKit {

class UIButton;

struct UITutorialStep {
    // Finds the element to lift, which is or holds a UIButton. With none, the step cannot be done.
    std::function<Handle<Object>()> tutorialTarget;
    std::string stepText;           // a localisation term; no bubble when it is empty
    float customStartDelay = 0.0f;  // game seconds, with the overlay hidden and the input off
};

struct UITutorial {
    std::vector<UITutorialStep> sequence;
};

// Guides the player through the menus: each step lifts one button of the real menu above a dim layer, and a click on
// it does its usual job and moves the guide on.
//
// A lifted element keeps its place in its screen and is only drawn, and pressed, in a canvas above the dim layer. So it
// scrolls and animates as ever, and there is nothing to put back.
class UITutorialManager : public Singleton<UITutorialManager> {
public:
    // Canvas sort orders.
    static constexpr int kDimOrder = 50;
    static constexpr int kLiftedOrder = 51;
    static constexpr int kPointerOrder = 52;

    Handle<Object> container;
    Handle<UiRect> pointerRectTransform;
    Handle<UiRect> bubbleRectTransform;
    Handle<UiRect> bubbleArrowRectTransform;
    Handle<LocalizedLabel> localize;  // of the bubble's text
    UITutorial lootboxTutorial;
    UITutorial lineupTutorial;   // upgrades a card
    UITutorial upgradeTutorial;  // equips one
    UITutorial consumableTutorial;

    bool IsRunning() const { return _currentTutorial != nullptr; }
    // The button that is waiting to be clicked, if any.
    Handle<UIButton> LiftedButton() const { return _tutorialButton; }

    // Each replaces the sequence that is running.
    void StartLootboxTutorial();
    void StartUpgradeTutorial();
    void StartEquipTutorial(bool skipSteps);
    void StartConsumablesTutorial();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void StartTutorial(const UITutorial& tutorial, float delay, std::function<void()> onEnded, size_t firstStep = 0);
    void RunStep(float delay);
    Routine PlayStep(float delay);
    void NextStep();
    void Lift(Object& target);
    void PutBack();
    void SwitchInputOff(bool off);
    void End();
    void OnPopupDisplayed();
    void AfterFirstChest();

    bool CanBeClicked() const;
    void Point();
    void PlaceBubble(const Rect& button);

    const UITutorial* _currentTutorial = nullptr;
    size_t _step = 0;  // the one that is shown, or about to be
    std::function<void()> OnTutorialEnded;
    Handle<UIButton> _tutorialButton;
    Handle<Canvas> lift_;
    RoutineHandle stepRoutine_;
    float secondsOutOfReach_ = 0.0f;
    bool switchedInputOff_ = false;
};

}  // namespace VARNOKGameKit
