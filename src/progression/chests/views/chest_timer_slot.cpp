/*
 * Shows the waiting chests in their slots, counts them down and opens them by a tap or a video.
 * ChestTimerSlotView refills the slots from the save whenever the timer chests change, and Fill
 * decides whether a slot is openable, counting or waiting. While a chest counts down, OnFrame
 * refreshes its slot twice a second until it unlocks. Taps and videos act on the chest itself,
 * which the slot shares with the save.
 */
#include "progression/chests/views/chest_timer_slot.h"

#include "kit/save/save_manager.h"
#include "kit/ui/view_helpers.h"
#include "kit/util/useful_extensions.h"
#include "menus/popups/popup_manager.h"
#include "progression/ads/ads_manager.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/views/popup_skip_timer.h"
#include "services/publisher/ads.h"

using namespace std::chrono_literals;
using enum LockedChest::OpenState;

namespace {

constexpr double kRefreshSeconds = 0.5;

std::string PlacementOf(const LockedChest& chest) { return "RVTimedChest" + chest.ChestID; }

}  // namespace

void ChestTimerSlot::OnCreate() {
    for (const auto& button : {uiButton, uiButtonBis}) button->OnClick.Subscribe(this, &ChestTimerSlot::OnClick);
    // This button is optional in a slot, unlike the two main ones.
    if (_rvButton) _rvButton->OnClick.Subscribe(this, &ChestTimerSlot::RVButton_OnClick);
}

void ChestTimerSlot::OnFrame() {
    if (!nextRefresh || Time::RealNow() < *nextRefresh) return;
    // Refresh sets the next time, or leaves it empty through SetOpenable once the chest is
    // unlocked. An empty time below therefore means that the countdown has just ended.
    Refresh();
    // The other chests may be started now.
    if (!nextRefresh && !isFreeChest) ChestsManager::UpdateChestSlots();
}

void ChestTimerSlot::Fill(std::shared_ptr<LockedChest> lockedChest) {
    // Takes away what the last chest left, such as the video button, which ShowWaiting only ever
    // shows. The parameter holds its own share, so the chest survives this even when it is the one
    // already in the slot.
    SetEmpty();
    Data = std::move(lockedChest);
    const ChestConfig* chest = Chest();
    if (!chest) return Log::Error("Empty Data fos Chest Timer Slot");
    Log::Warning("ChestTimerSlot Fill: {} {}", Data->ChestID, Data->GeneralInfo()->displayName);

    emptySlot->SetActive(false);
    fullSlot->SetActive(true);
    _icon->SetSprite(chest->IconClosed);
    _iconOpen->SetSprite(chest->IconClosed);
    if (!isFreeChest) SetTerm(_nameText, "leaguenumber", {SaveManager::currentSave->lastLeagueNumber});
    IsOpenable() ? SetOpenable() : ShowWaiting();
}

void ChestTimerSlot::ShowWaiting() {
    const bool counting = Data->GetOpenState() == OPENING;
    SetShown(_isOpeningObject, counting);
    SetShown(_nameText, !counting || isFreeChest);
    // Only one chest besides the free one may count down, so the button is missing while another
    // does.
    SetShown(_unlockNowButton, !counting && !ChestsManager::Instance()->IsAnyChestOpeningExceptFreebag());
    // One video per chest, and none for the free one.
    if (counting && !isFreeChest && !Data->HasAlreadyWatchedRV) ShowVideoOffer();
    Refresh();
}

void ChestTimerSlot::ShowVideoOffer() {
    SetShown(_rvButton, true);
    services::Ads::NotifyRewardedButtonShown(PlacementOf(*Data));
    SetTerm(_rvButtonText, VideoWouldOpen(*Data) ? "free" : "reducetimer");
}

void ChestTimerSlot::Refresh() {
    const auto state = Data->GetOpenState();
    if (state == UNLOCKED) return SetOpenable();
    _openNowButton->SetActive(false);
    SetShown(_icon, true);
    // The extra second keeps a running countdown from reading zero.
    SetText(_timerText, UsefulExtensions::ToTimerString(Data->GetTimeLeft() + (state == OPENING ? 1s : 0s)));
    SetText(_gemCostText, Data->GetGemCostToOpen());
    // A locked chest's time stands still, so it needs no further refresh.
    nextRefresh = state == OPENING ? std::optional(Time::RealNow() + kRefreshSeconds) : std::nullopt;
}

void ChestTimerSlot::SetEmpty() {
    Data.reset();
    nextRefresh.reset();
    SetShown(_rvButton, false);
    SetShown(_unlockNowButton, false);
    emptySlot->SetActive(true);
    fullSlot->SetActive(false);
}

void ChestTimerSlot::SetOpenable() {
    nextRefresh.reset();
    SetShown(_rvButton, false);
    SetShown(_isOpeningObject, false);
    _openNowButton->SetActive(true);
    SetShown(_nameText, true);
    SetShown(_icon, false);
    SetTerm(_timerText, "open");
}

// Chest() must not be null; Fill and OnClick check it first.
bool ChestTimerSlot::IsOpenable() const { return Chest()->OpensInstantly || Data->GetOpenState() == UNLOCKED; }

// With 3 hours per video, a chest with 3:00 left would open, while one with 3:01 would only be
// shortened.
bool ChestTimerSlot::VideoWouldOpen(const LockedChest& chest) const {
    return chest.GetTimeLeft() <= std::chrono::hours(rvHoursRecution);
}

void ChestTimerSlot::OnClick() {
    if (!Chest()) return;
    if (IsOpenable()) {
        using enum TransactionPlacement;
        ChestsManager::Instance()->OpenWaitingChest(Data, isFreeChest ? lootbox_free : lootbox_end_of_level);
    } else if (!isFreeChest) {
        // Reached by a locked chest as well as by one that counts down.
        PopupSkipTimer::Open(Data);
    }
}

void ChestTimerSlot::RVButton_OnClick() {
    if (!Data) return;
    // Holds the chest as well as the slot, because the slot may have been refilled with another
    // chest by the time the video ends.
    const auto watched = [slot = Handle(*this), chest = Data](bool completed) {
        if (completed && slot) slot->RV_OnCompleted(chest);
    };
    AdsManager::Instance()->ShowRewardedVideo(watched, PlacementOf(*Data));
}

void ChestTimerSlot::RV_OnCompleted(const std::shared_ptr<LockedChest>& chest) {
    // Marks the video as used and stops if it already was, so a second completed video for the
    // same chest has no effect.
    if (std::exchange(chest->HasAlreadyWatchedRV, true)) return;
    // Tested before the timer is touched: 2 hours left opens the chest now, 5 hours left become 2.
    if (VideoWouldOpen(*chest)) {
        ChestsManager::Instance()->OpenWaitingChest(chest, TransactionPlacement::lootbox_end_of_level);
        return;
    }
    chest->ReduceTimerDuration(std::chrono::hours(rvHoursRecution));
    ChestsManager::UpdateChestSlots();
}

void ChestTimerSlotView::OnCreate() {
    ChestEvents::OnTimerChestsUpdated.Subscribe(this, &ChestTimerSlotView::UpdateFreeChestView);
    ChestEvents::OnTimerChestsUpdated.Subscribe(this, &ChestTimerSlotView::UpdateTimerChestsView);
    ChestEvents::OnFreeChestCreated.Subscribe(this, &ChestTimerSlotView::UpdateFreeChestView);
}

void ChestTimerSlotView::OnEnable() {
    // The free chest's slot stays hidden until the lootbox tutorial is done.
    const bool hasFreeChest = SaveManager::currentSave->lootboxTutorialDone;
    SetShown(freeChestSlot, hasFreeChest);
    if (hasFreeChest) UpdateFreeChestView();
    UpdateTimerChestsView();
}

void ChestTimerSlotView::UpdateFreeChestView() {
    const auto& chest = SaveManager::currentSave->FreeChest;
    // With no free chest yet, the slot isn't filled here; the subscription to OnFreeChestCreated
    // brings the view back to this method.
    chest ? freeChestSlot->Fill(chest) : ChestsManager::Instance()->CreateFirstFreeChest();
}

void ChestTimerSlotView::UpdateTimerChestsView() {
    const auto& chests = SaveManager::currentSave->TimerChests;
    // Slots beyond the last chest are emptied: with 4 slots and 2 chests, the third and fourth.
    for (size_t i = 0; i < _slots.size(); ++i) i < chests.size() ? _slots[i]->Fill(chests[i]) : _slots[i]->SetEmpty();
}

void FreeChestButton::OnFreeChestClicked() {
    // Captures nothing and looks the manager up at the end of the video, so the button needn't
    // outlive it.
    const auto watched = [](bool completed) {
        ChestsManager& chests = *ChestsManager::Instance();
        if (completed) std::ignore = chests.OpenChest(*chests.Config().FreeChest(), TransactionPlacement::lootbox_free);
    };
    AdsManager::Instance()->ShowRewardedVideo(watched, "FreeChest");
}
