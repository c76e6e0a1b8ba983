/*
 * Declares the panel that shows one league and starts its matches. Its owner sets LeagueInfo and
 * calls Init; for a new unlock it then calls PrepareUnlockAnimation and later UnlockAnimation.
 * Button presses are handled only while the panel is enabled.
 */
#pragma once

#include <vector>

#include "kit/prelude.h"

namespace engine {
class Image;
class LocalizedLabel;
class TextLabel;
class TransitionPlayer;
}  // namespace engine

namespace VARNOKGameKit {
class UIButton;
}

class LeagueInfo;

// One league: what it pays, how far the player is in it, and the ways in.
class LeaguePanel : public Component {
public:
    Handle<LocalizedLabel> txt_leagueTitle;
    Handle<LocalizedLabel> txt_leagueName;
    Handle<Image> img_leagueIcon;
    Handle<Image> img_leagueBG;
    Handle<UIButton> btn_Start;
    Handle<UIButton> btn_paidStart;
    // Its intro is the unlock.
    Handle<TransitionPlayer> _animator;
    Handle<TextLabel> txt_trophyGain;
    Handle<TextLabel> txt_trophyLoss;
    Handle<Image> img_progression;
    Handle<TextLabel> txt_currentTrophyProgression;
    Handle<TextLabel> txt_GoldReward;
    Handle<TextLabel> txt_GoldCost;
    Handle<Object> free_entry;
    Handle<Object> paid_entry;
    Handle<Object> unlockedGameObject;
    // Shown and hidden through its parent.
    Handle<UIButton> _rvButton;
    Handle<TextLabel> _rvButtonEntryPriceText;
    Handle<Object> lockedGameObject;
    // Hidden until the unlock has played.
    std::vector<Handle<Object>> toDisableForUnlockAnimation;
    Handle<TextLabel> unlockObjectiveText;
    Handle<TextLabel> lockedCostText;
    Handle<TextLabel> lockedRewardText;
    // Must be set before Init, which reads through it. The member hides the class of the same
    // name, hence the leading colons in its type.
    Handle<::LeagueInfo> LeagueInfo;

    Event<> OnUnlockStarted;

    void Init();
    void InitEntryCost();
    void EnableEntryCost(bool value);
    void SetLocked(bool value);
    void InitRVButton();

    // Call this after Init, whose SetLocked calls do nothing once the unlock is prepared.
    void PrepareUnlockAnimation();
    void UnlockAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Season() const;
    std::string VideoPlacement() const;
    void ShowLocked();
    void ShowUnlocked();
    void ShowProgress(int trophies, int goal);
    void FinishUnlockAnimation();

    void StartButton_OnClick() { Enter(0); }
    void PaidStartButton_OnClick();
    void RVButton_OnClick();
    void Enter(int cost);
    void OfferMissingGold(int cost);

    // True from the preparation of an unlock until its intro ends or the panel is disabled.
    bool _unlockAnimation = false;
    // Set when an entry is accepted and cleared on enable, so repeated presses start one match.
    bool hasClickedStart = false;
    // Half the fee, rounded down; it stays 0 until InitRVButton runs.
    int rvCostToEntry = 0;
};
