/*
 * Plays a queue of opened chests one after another. Each chest starts in ChestOpen, runs through
 * its lines in CardOpen and ends in Resume, where the player collects or asks for more. Skip
 * drives all of these steps, called by the button or by the countdown in OnFrame. Hide then takes
 * the next chest from the queue, or closes the view and runs the callback.
 */
#include "progression/chests/views/chest_opening_view.h"

#include "engine/ui/ui_tween.h"
#include "kit/ui/view_helpers.h"
#include "progression/ads/ads_manager.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/chests_manager.h"

namespace {

constexpr size_t kMostSlowChests = 2;
constexpr float kSkipDelay = 0.2f;
constexpr float kFastOpenDelay = 0.01f;
constexpr float kLineSeconds = 0.5f;
constexpr float kFastLineSeconds = 0.05f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kBounceDelay = 0.9f;
constexpr float kOpeningSeconds = 0.75f;
constexpr float kGridFadeSeconds = 0.25f;

// One step of the squash: from `at` seconds into the sequence, the icon's scale on one axis (0 is
// x, 1 is y) goes to `scale`.
struct SquashKey {
    float at;
    int axis;
    float scale;
    float seconds;
    Ease ease;
};

// The steps of one axis follow each other without overlap: y runs 0 to 0.25, 0.5 and 0.75 s, x
// runs 0 to 0.15, 0.4, 0.65 and 0.75 s. Both end at kOpeningSeconds, when the chest bursts open.
constexpr SquashKey kOpeningSquash[] = {
    {0.0f, 1, 0.6f, 0.25f, Ease::InOutBack}, {0.0f, 0, 1.2f, 0.15f, Ease::InOutBack},
    {0.15f, 0, 0.8f, 0.25f, Ease::OutBack},  {0.25f, 1, 1.2f, 0.25f, Ease::OutBack},
    {0.4f, 0, 1.2f, 0.25f, Ease::OutBack},   {0.5f, 1, 0.8f, 0.25f, Ease::OutBack},
    {0.65f, 0, 0.8f, 0.1f, Ease::OutBack},
};

Tween Squash(Object& icon, const SquashKey& key) {
    // Reads the whole scale anew and changes one axis, since the x and y tweens run together and
    // would otherwise undo each other.
    const auto set = [&icon, axis = key.axis](float value) {
        Vec3 scale = icon.LocalScale();
        scale[axis] = value;
        icon.SetLocalScale(scale);
    };
    return Tween::Property(
               icon, [&icon, axis = key.axis] { return icon.LocalScale()[axis]; }, set, key.scale, key.seconds)
        .Ease(key.ease);
}

// True in the frame that the time runs out.
bool CountDown(float& seconds) {
    // Zero means not pending, so a countdown that has run out reports it just once. The clamp
    // below makes the comparison with zero exact: 0.01 s left in a frame of 0.016 s gives 0, and
    // true.
    if (seconds <= 0.0f) return false;
    seconds = std::max(seconds - Time::Delta(), 0.0f);
    return seconds == 0.0f;
}

}  // namespace

void ChestOpeningView::OnCreate() { ChestEvents::OnChestOpened.Subscribe(this, &ChestOpeningView::Show); }

void ChestOpeningView::OnFrame() {
    if (CountDown(_skipTiming)) SkipButton->Enable(true);
    if (CountDown(_autoSkipTiming)) Skip();
}

// Needs at least one chest, because ShowNextChest takes the front of the queue unchecked.
void ChestOpeningView::Show(const std::vector<ChestLoot>& chests, const std::function<void()>& callback) {
    _callback = callback;
    // Fast mode, once on, lasts until Hide has closed the view.
    _veryFastChest |= chests.size() > kMostSlowChests;
    _incomingChests.assign(chests.begin(), chests.end());
    ShowNextChest();
}

void ChestOpeningView::ShowNextChest() {
    _loot = _incomingChests.front();
    _incomingChests.pop_front();
    _currentState = State::ChestOpen;
    _currentIndex = 0;
    _skipTiming = kSkipDelay;
    // An ordinary chest waits for a tap; in fast mode it opens by itself, sooner than the button's
    // 0.2 s.
    _autoSkipTiming = _veryFastChest ? kFastOpenDelay : 0.0f;

    ChestIcon->SetSprite(_loot.Config->IconClosed);
    SetText(ItemLeftText, _loot.Loots.size());
    TapToOpenText->SetActive(true);
    for (const auto& part : {ItemLeftParent, CollectButton, MoreButton}) part->SetActive(false);
    UsefulExtensions::SetActive(OpenFX, false);
    SkipButton->Enable(false);
    Self().SetActive(true);
    GridLayoutCanvas->alpha = 0.0f;
    SetUpVisuals();

    Tween::KillAll(ChestIcon->Self());
    Tween::Scale(ChestIcon->Self(), 1.0f, kGrowSeconds).From(0.0f).Ease(Ease::OutBack);
    StartBounce();
}

void ChestOpeningView::SetUpVisuals() {
    while (_lootVisuals.size() < _loot.Loots.size()) _lootVisuals.push_back(lootVisualTemplate.Instantiate(GridLayout));
    // The cells are a pool that only grows. After a chest of 5 lines, one of 3 reuses the first
    // three and hides the other two.
    for (size_t i = 0; i < _lootVisuals.size(); ++i) {
        SetShown(_lootVisuals[i], i < _loot.Loots.size());
        if (i < _loot.Loots.size()) _lootVisuals[i]->Setup(_loot.Loots[i], ChestIcon->Self().Position());
    }
}

void ChestOpeningView::StartBounce() {
    constexpr float kSwingSeconds = 0.4f;
    constexpr float kHopSeconds = 0.2f;
    constexpr float kPauseSeconds = 1.0f;
    Object& icon = ChestIcon->Self();
    const TweenSequence bounce(icon);
    // Three swings of 0.4 s last as long as the six hops of 0.2 s inserted beside them, so both
    // end at 1.2 s, before the pause.
    for (const float angle : {-15.0f, 15.0f, 0.0f})
        bounce.Append(Tween::LocalRotate(icon, AngleAxis(angle, kForward), kSwingSeconds));
    float at = 0.0f;
    for (const float height : {255.5f, 240.5f, 255.5f, 240.5f, 255.5f, 235.5f}) {
        bounce.Insert(std::exchange(at, at + kHopSeconds), Tween::LocalMoveY(icon, height, kHopSeconds));
    }
    bounce.AppendInterval(kPauseSeconds).Delay(kBounceDelay).Loops(Tween::kForever);
}

void ChestOpeningView::Skip() {
    TapToOpenText->SetActive(false);
    SkipButton->Enable(false);
    // Stops both countdowns, so nothing presses or enables the button during the opening;
    // BringOutLine starts them again.
    _skipTiming = _autoSkipTiming = 0.0f;
    if (_currentState == State::ChestOpen) return PlayOpening();
    if (_currentState == State::Resume) return;
    // Lands the line that is out and moves the index on to the one that BringOutLine presents.
    _lootVisuals[_currentIndex++]->Skip();
    BringOutLine();
}

void ChestOpeningView::PlayOpening() {
    constexpr float kOpenScale = 1.15f;
    constexpr float kSettleSeconds = 0.3f;
    _currentState = State::CardOpen;
    Object& icon = ChestIcon->Self();
    Tween::KillAll(icon);
    // The bounce may have been stopped in mid-swing.
    icon.SetLocalRotation({});
    UiTween::Fade(GridLayoutCanvas, 1.0f, kGridFadeSeconds).Delay(kOpeningSeconds);

    const TweenSequence opening(icon);
    for (const SquashKey& key : kOpeningSquash) opening.Insert(key.at, Squash(icon, key));
    opening.Insert(kOpeningSeconds, Tween::Scale(icon, kOpenScale, kSettleSeconds).Ease(Ease::OutBack));
    opening.InsertCallback(kOpeningSeconds, [this] {
        UsefulExtensions::SetActive(OpenFX, true);
        ChestIcon->SetSprite(_loot.Config->IconOpened);
        BringOutLine();
    });
}

void ChestOpeningView::BringOutLine() {
    // Counts the line about to come out: of 3 lines, the label reads 3, 2, 1. A chest without loot
    // goes straight to Resume.
    const size_t linesLeft = _loot.Loots.size() - _currentIndex;
    ItemLeftParent->SetActive(linesLeft > 0);
    if (linesLeft == 0) {
        _currentState = State::Resume;
        CollectButton->SetActive(true);
        // More is offered once per presentation, and only at the last chest in the queue.
        MoreButton->SetActive(_doubleDone == 0 && _incomingChests.empty() && _loot.Config->CanRVMore);
        return;
    }
    _lootVisuals[_currentIndex]->Show();
    SetText(ItemLeftText, linesLeft);
    _skipTiming = kSkipDelay;
    _autoSkipTiming = _veryFastChest ? kFastLineSeconds : kLineSeconds;
}

void ChestOpeningView::Hide() {
    if (!_incomingChests.empty()) return ShowNextChest();
    _veryFastChest = false;
    _doubleDone = 0;
    ChestsManager::Instance()->ChestIsOpening = false;
    Self().SetActive(false);
    // Cleared before the call, so that a callback which shows this view again keeps the new
    // callback it sets.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

void ChestOpeningView::OnMoreClicked() {
    // The view may be gone when the video ends, so the handle is tested then.
    const auto watched = [view = Handle(*this)](bool completed) {
        if (completed && view) view->OpenOnceMore();
    };
    AdsManager::Instance()->ShowRewardedVideo(watched, "ChestOpenMore");
}

// The first opening has been presented in full, so it no longer stands in the way.
void ChestOpeningView::OpenOnceMore() {
    ++_doubleDone;
    ChestsManager& chests = *ChestsManager::Instance();
    chests.ChestIsOpening = false;
    // Passes a copy of the callback, so ours stays in place if the chest doesn't open. Skip then
    // opens a newly shown chest without a tap, and does nothing if the state is still Resume.
    if (chests.OpenChest(*_loot.Config, TransactionPlacement::lootbox_end_of_level, std::function(_callback))) Skip();
}
