#pragma once

#include <deque>

#include "engine/ui/fade_group.h"
#include "progression/chests/views/chest_loot_visual.h"

// A full-screen presentation of opened chests, whose lines come out by themselves into a grid.
class ChestOpeningView : public Component {
public:
    enum class State { ChestOpen, CardOpen, Resume };

    Handle<Image> ChestIcon;
    Handle<FadeGroup> GridLayoutCanvas;
    Handle<Object> GridLayout;
    Template<ChestLootVisual> lootVisualTemplate;
    Handle<Object> CollectButton;
    Handle<Object> MoreButton;
    Handle<UIButton> SkipButton;
    Handle<TextLabel> ItemLeftText;
    Handle<Object> ItemLeftParent;
    std::vector<Handle<Object>> OpenFX;
    Handle<Object> TapToOpenText;

    State CurrentState() const { return _currentState; }

    void Show(const std::vector<ChestLoot>& chests, const std::function<void()>& callback);
    // Opens the chest, or brings out the next line.
    void Skip();
    // On to the next chest, or away.
    void Hide();
    void OnMoreClicked();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowNextChest();
    void SetUpVisuals();
    void StartBounce();
    void PlayOpening();
    void BringOutLine();
    void OpenOnceMore();

    std::vector<Handle<ChestLootVisual>> _lootVisuals;
    // Seconds until the skip button works, and until it presses itself; 0 when neither is pending.
    float _skipTiming = 0.0f;
    float _autoSkipTiming = 0.0f;
    State _currentState = State::ChestOpen;
    ChestLoot _loot;
    size_t _currentIndex = 0;
    int _doubleDone = 0;
    std::deque<ChestLoot> _incomingChests;
    std::function<void()> _callback;
    bool _veryFastChest = false;
};
