#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "kit/ui/stat_display_upgrade.h"
#include "progression/cards/card_config.h"
#include "progression/cards/views/matchmaking_arrow.h"

namespace Volley {

// One stat as a bar, with optional previews of its next level and of its maximum.
class StatDisplay : public Component {
public:
    Handle<MatchmakingArrow> matchmakingArrow;
    StatConfig statConfig;
    Handle<Image> statImage;
    Handle<TextLabel> statTxt;
    Handle<ChangeThisPlease::StatDisplay_Upgrade> upgradeDisplay;
    Handle<ChangeThisPlease::StatDisplay_Upgrade> maxDisplay;
    Handle<Slider> slider;
    Handle<TextLabel> statValue;

    int CurrentValue() const { return currentValue; }

    void InitTextAndIcon();
    void SetValues(int value, int statCap);
    // Also hides the next level.
    void SetValues(int value, int statCap, float transitionTime);
    void SetUpgradeValues(int upgradeValue, int finalValue, int statCap);
    void SetCap(int cap);
    void ShowUpgrade() { upgradeDisplay->ShowValue(); }
    void HideUpgrade();
    void ShowMax(int finalValue, int statCap);
    void HideMax();
    void SetArrowState(MatchmakingArrow::MatchmakingArrowState state) { matchmakingArrow->SetState(state); }
    void ResetValue();

private:
    void OnCreate() override;

    int currentValue = 0;
    Color _baseColor;
};

// The bars of one player.
class StatList : public Component {
public:
    static constexpr int BASE_CAP = 50;
    static constexpr int CAP_INCREASE = 25;

    std::vector<Handle<StatDisplay>> statDisplays;

    Handle<StatDisplay> GetStatDisplay(StatType type) const;
    // The lowest step that leaves room for every value shown.
    int GetStatCap() const;
    void SetCap(int cap);
    void CalculateAndSetCap() { SetCap(GetStatCap()); }
};

}  // namespace Volley
