#pragma once

#include <array>

#include "engine/ui/text_label.h"
#include "kit/ui/ui_button.h"

namespace Volley {

// Without the card game, sells the next level of strength, speed and stamina: for gold, or once a match for a video.
class UpgradePanel : public Component {
public:
    enum class Upgrade { Strength, Speed, Stamina };

    struct Row {
        Handle<UIButton> button;
        Handle<UIButton> buttonRV;
        Handle<TextLabel> level;
        Handle<TextLabel> cost;
        // Shown while the gold suffices.
        Handle<Object> upgradeArrow;
    };

    int baseUpgradeCost = 100;
    float upgradeCostMultiplier = 1.5f;
    // In Upgrade order.
    std::array<Row, 3> rows;
    Handle<Object> staminaPanel;

    // The price of the level after this one. It stops at the largest int.
    int CalculateCost(int level) const;
    void UpdateValues();
    // Does nothing without the gold.
    void BuyForGold(Upgrade upgrade);
    void BuyForVideo(Upgrade upgrade);
    void LevelUp(Upgrade upgrade);
    // Until the next match ends.
    void DisableRVs();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool _rvOpportunity = true;
};

}  // namespace Volley
