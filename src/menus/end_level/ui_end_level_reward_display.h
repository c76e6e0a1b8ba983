#pragma once

#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_particles.h"
#include "kit/prelude.h"

struct ChestConfig;

namespace VARNOKGameKit {

// What one side takes from a match: the coins that fly in from the pot, and perhaps a chest.
class UIEndLevelRewardDisplay : public Component {
public:
    Color goldColor;
    // The pot, which both sides share.
    Handle<TextLabel> txtRewardTitle;
    Handle<TextLabel> txtMutualGoldReward;
    Handle<FadeGroup> gameGoldRewardCanvasGroup;
    Handle<Object> mutualCoinTargetT;
    Handle<UiParticles> coinParticleEmitter;

    Handle<Object> withLootboxRewardGO;
    Handle<TextLabel> txtRewardWithLootbox;
    Handle<Image> imgCoinsWithLootbox;
    Handle<Image> imgLootbox;
    Handle<TextLabel> txtLootboxType;
    Handle<Object> withoutLootboxRewardGO;
    Handle<TextLabel> txtRewardWithoutLootbox;
    Handle<Image> imgCoinsWithoutLootbox;

    void DisplayReward(int goldAmount, const ChestConfig* chestConfig);
    // Each run counts the amount on top of the runs before it.
    Routine AnimateCoins();
    void HideReward();

private:
    Handle<TextLabel> currentGoldTxt;
    Handle<Image> currentGoldImg;
    int coinRewardAmount = 0;
    int playerCoinTotal = 0;
};

}  // namespace VARNOKGameKit
