#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "kit/ui/ui_button.h"
#include "progression/chests/locked_chest.h"

// A place on the start screen where a chest waits, counts down and is opened.
class ChestTimerSlot : public Component {
public:
    bool isFreeChest = false;
    Handle<Object> emptySlot;
    Handle<Object> fullSlot;
    Handle<UIButton> uiButton;
    Handle<UIButton> uiButtonBis;
    Handle<Image> _icon;
    Handle<Image> _iconOpen;
    Handle<TextLabel> _timerText;
    Handle<TextLabel> _nameText;
    Handle<TextLabel> _gemCostText;
    Handle<TextLabel> _rvButtonText;
    Handle<UIButton> _rvButton;
    Handle<Object> _isOpeningObject;
    Handle<Object> _unlockNowButton;
    Handle<Object> _openNowButton;
    std::shared_ptr<LockedChest> Data;
    // The hours that a video takes off.
    int rvHoursRecution = 3;

    const ChestConfig* Chest() const { return Data ? Data->Chest() : nullptr; }

    void Fill(std::shared_ptr<LockedChest> lockedChest);
    void SetEmpty();
    void SetOpenable();
    void OnClick();
    void RVButton_OnClick();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowWaiting();
    void ShowVideoOffer();
    void Refresh();
    bool IsOpenable() const;
    bool VideoWouldOpen(const LockedChest& chest) const;
    void RV_OnCompleted(const std::shared_ptr<LockedChest>& chest);

    // Empty while nothing counts down.
    std::optional<double> nextRefresh;
};

// The start screen's slots.
class ChestTimerSlotView : public Component {
public:
    std::vector<Handle<ChestTimerSlot>> _slots;
    Handle<ChestTimerSlot> freeChestSlot;

    // Makes the free chest if there is none.
    void UpdateFreeChestView();
    void UpdateTimerChestsView();

private:
    void OnCreate() override;
    void OnEnable() override;
};

// Opens a free chest for a video.
class FreeChestButton : public Component {
public:
    void OnFreeChestClicked();
};
