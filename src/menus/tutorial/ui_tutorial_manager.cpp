#include "menus/tutorial/ui_tutorial_manager.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_rect.h"
#include "kit/save/save_manager.h"
#include "kit/ui/popup.h"
#include "kit/ui/ui_button.h"
#include "menus/navigation/ui_manager.h"
#include "menus/start/screen_start.h"
#include "progression/chests/chests_manager.h"

namespace VARNOKGameKit {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kEquipDelay = 1.0f;
constexpr float kAfterUpgradeDelay = 2.5f;  // the upgrade's flourish
constexpr size_t kStepsToTheCardsPopup = 3;
constexpr float kPatienceSeconds = 1.5f;  // for a lifted button that is still sliding in
constexpr float kBubbleSeconds = 0.3f;
constexpr float kBubbleGap = 50.0f;  // canvas units above the button

GameSaveData& Profile() { return *SaveManager::currentSave; }

bool IsAPopupUp(Handle<Object> apartFrom = {}) {
    return std::ranges::any_of(Scenes::FindAll<Popup>(), [&](const Handle<Popup>& popup) {
        return popup->IsDisplayed() && popup->IsLive() && !(apartFrom && apartFrom->IsUnder(popup->Self()));
    });
}

bool IsUnderAPopup(Handle<Object> target) { return target && IsAPopupUp(target); }

float HalfWidthInPixels(const UiRect& rect) { return 0.5f * rect.Size().x * Canvas::ScaleFactor(); }

}  // namespace

void UITutorialManager::OnCreate() {
    Singleton::OnCreate();
    container->SetActive(false);
    Popup::OnDisplay.Subscribe(this, &UITutorialManager::OnPopupDisplayed);
}

// The bag opens in a popup, and the upgrade is shown once it is closed. A bag that was opened before the game was last
// closed leaves no popup to wait for.
void UITutorialManager::StartLootboxTutorial() {
    StartTutorial(lootboxTutorial, kStartDelay, [this] {
        Profile().lootboxTutorialDone = true;
        if (!IsAPopupUp()) return AfterFirstChest();
        Popup::OnHide.Resubscribe(this, &UITutorialManager::AfterFirstChest);
    });
}

// When there was no chest to open, the next popup may be anywhere in the game.
void UITutorialManager::AfterFirstChest() {
    Popup::OnHide.Unsubscribe(this, &UITutorialManager::AfterFirstChest);
    const bool onStartScreen = UIManager::Instance()->GameScreens().screenStart->IsLive();
    if (onStartScreen && !Profile().upgradeTutorialDone) StartUpgradeTutorial();
}

void UITutorialManager::StartUpgradeTutorial() {
    StartTutorial(lineupTutorial, kStartDelay, [this] {
        const bool upgraded = std::exchange(Profile().upgradeTutorialDone, true);
        SaveManager::SaveGame();
        StartEquipTutorial(upgraded);
    });
}

// Equipping sets the flag too; it is set here for a player who has nothing to equip.
void UITutorialManager::StartEquipTutorial(bool skipSteps) {
    const auto finish = [] { Profile().equipTutorialDone = true; };
    if (skipSteps) return StartTutorial(upgradeTutorial, kAfterUpgradeDelay, finish, kStepsToTheCardsPopup);
    StartTutorial(upgradeTutorial, kEquipDelay, finish);
}

void UITutorialManager::StartConsumablesTutorial() {
    StartTutorial(consumableTutorial, kStartDelay, [this] {
        if (_step < consumableTutorial.sequence.size()) Profile().consumablesTutorialDone = true;
    });
}

void UITutorialManager::StartTutorial(const UITutorial& tutorial, float delay, std::function<void()> onEnded,
                                      size_t firstStep) {
    _currentTutorial = &tutorial;
    _step = firstStep;
    OnTutorialEnded = std::move(onEnded);
    RunStep(delay);
}

void UITutorialManager::NextStep() {
    ++_step;
    RunStep(0.0f);
}

void UITutorialManager::RunStep(float delay) {
    PutBack();
    stepRoutine_.Stop();
    stepRoutine_ = StartRoutine(PlayStep(delay));
}

// It takes a frame at least, in which the last click does its job. A popup that is no part of the sequence is
// waited out with the input on.
Routine UITutorialManager::PlayStep(float delay) {
    const UITutorialStep* step =
        _step < _currentTutorial->sequence.size() ? &_currentTutorial->sequence[_step] : nullptr;
    SwitchInputOff(true);
    co_await Seconds(delay + (step ? step->customStartDelay : 0.0f));
    SwitchInputOff(false);
    if (!step) co_return End();
    co_await Until([step] { return !IsUnderAPopup(step->tutorialTarget()); });

    const Handle<Object> target = step->tutorialTarget();
    if (!target || !target->IsActiveInHierarchy() || !target->GetInChildren<UIButton>()) co_return End();
    Lift(*target);
    bubbleRectTransform->Self().SetActive(!step->stepText.empty());
    localize->SetTerm(step->stepText);
    Tween::KillAll(bubbleRectTransform->Self());
    Tween::Scale(bubbleRectTransform->Self(), 1.0f, kBubbleSeconds).From(0.0f).Ease(Ease::OutBack);
}

// A popup that the lifted button opens is seen to at once by NextStep, which comes later in the same click.
void UITutorialManager::OnPopupDisplayed() {
    After(NextFrame(), [this] {
        if (_tutorialButton && IsUnderAPopup(_tutorialButton->Self())) RunStep(0.0f);
    });
}

void UITutorialManager::Lift(Object& target) {
    lift_ = target.Add<Canvas>(kLiftedOrder);
    _tutorialButton = target.GetInChildren<UIButton>();
    _tutorialButton->OnClick.Subscribe(this, &UITutorialManager::NextStep);
    secondsOutOfReach_ = 0.0f;
    container->SetActive(true);
}

void UITutorialManager::PutBack() {
    if (const auto button = std::exchange(_tutorialButton, nullptr)) button->OnClick.UnsubscribeAll(this);
    if (const auto canvas = std::exchange(lift_, nullptr)) canvas->Destroy();
    container->SetActive(false);
}

void UITutorialManager::SwitchInputOff(bool off) {
    if (std::exchange(switchedInputOff_, off) != off) UiPointer::SetEnabled(!off);
}

void UITutorialManager::End() {
    PutBack();
    _currentTutorial = nullptr;
    std::exchange(OnTutorialEnded, nullptr)();
    ChestsManager::Instance()->CreateFirstFreeChest();
}

void UITutorialManager::OnLateFrame() {
    if (!container->IsActive()) return;
    secondsOutOfReach_ = CanBeClicked() ? 0.0f : secondsOutOfReach_ + Time::RealDelta();
    if (!_tutorialButton || secondsOutOfReach_ > kPatienceSeconds) return End();
    Point();
}

bool UITutorialManager::CanBeClicked() const {
    return _tutorialButton && _tutorialButton->IsLive() && _tutorialButton->IsEnabled() &&
           Rect{{}, Screen::Size()}.Contains(_tutorialButton->Area().WorldRect().Center());
}

void UITutorialManager::Point() {
    const Rect button = _tutorialButton->Area().WorldRect();
    const bool mirrored = button.Center().x + HalfWidthInPixels(*pointerRectTransform) > Screen::Size().x;
    pointerRectTransform->Self().SetPosition({button.Center(), 0.0f});
    pointerRectTransform->Self().SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    PlaceBubble(button);
}

// It keeps within the screen, while its arrow stays over the button.
void UITutorialManager::PlaceBubble(const Rect& button) {
    const float half = std::min(HalfWidthInPixels(*bubbleRectTransform), 0.5f * Screen::Size().x);
    const float x = std::clamp(button.Center().x, half, Screen::Size().x - half);
    bubbleRectTransform->Self().SetPosition({x, button.max.y + kBubbleGap * Canvas::ScaleFactor(), 0.0f});
    const float arrowX = (button.Center().x - x) / Canvas::ScaleFactor();
    bubbleArrowRectTransform->SetAnchoredPosition({arrowX, bubbleArrowRectTransform->AnchoredPosition().y});
}

}  // namespace VARNOKGameKit
