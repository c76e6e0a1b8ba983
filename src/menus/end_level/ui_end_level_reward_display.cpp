/*
 * Shows what one side earns from a match and moves its coins out of the shared pot. DisplayReward
 * must run first: it picks the label and coin icon of the layout with or without a chest, and
 * AnimateCoins then works on that pair.
 */
#include "menus/end_level/ui_end_level_reward_display.h"

#include "app/app.h"
#include "engine/ui/ui_tween.h"
#include "kit/ui/ui_utils.h"
#include "kit/ui/view_helpers.h"
#include "progression/chests/chest_config.h"

namespace VARNOKGameKit {
namespace {

constexpr float kSecondsBeforeCoins = 1.0f;
constexpr float kCoinFlightSeconds = 1.2f;
constexpr float kPotFadeDelay = 0.3f;
constexpr float kPotFadeSeconds = 0.25f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void UIEndLevelRewardDisplay::DisplayReward(int goldAmount, const ChestConfig* chestConfig) {
    coinRewardAmount = goldAmount;
    playerCoinTotal = 0;
    // A chest is dropped from view while MetaEnabled is off, even if the caller passes one.
    const bool withChest = chestConfig && App::Instance()->MetaEnabled;
    withLootboxRewardGO->SetActive(withChest);
    withoutLootboxRewardGO->SetActive(!withChest);
    currentGoldTxt = withChest ? txtRewardWithLootbox : txtRewardWithoutLootbox;
    currentGoldImg = withChest ? imgCoinsWithLootbox : imgCoinsWithoutLootbox;
    SetText(currentGoldTxt, 0);
    if (!withChest) return;
    imgLootbox->SetSprite(chestConfig->IconClosed);
    SetTerm(txtLootboxType, chestConfig->ID);
}

Routine UIEndLevelRewardDisplay::AnimateCoins() {
    coinParticleEmitter->Clear();
    co_await Seconds(kSecondsBeforeCoins);
    // The target goes to the icon of the chosen layout before the particles start.
    mutualCoinTargetT->SetPosition(currentGoldImg->Self().Position());
    coinParticleEmitter->Play();
    co_await Seconds(kCoinFlightSeconds);

    currentGoldTxt->color = goldColor;
    UiTween::Fade(gameGoldRewardCanvasGroup, 0.0f, kPotFadeSeconds).Delay(kPotFadeDelay);
    UiTween::Fade(txtRewardTitle, 0.0f, kPotFadeSeconds).Delay(kPotFadeDelay);
    const double amount = coinRewardAmount;
    // The clamp makes the last pass land exactly on 1. With 50 coins, t = 0.5 shows +25 here and
    // 25 in the pot, and the end shows +50 and 0.
    for (float t = 0.0f; t < 1.0f;) {
        co_await NextFrame();
        t = Clamp01(t + Time::Delta() / kCountSeconds);
        SetText(currentGoldTxt, "+" + UIUtils::KiloFormat(RoundToInt(playerCoinTotal + amount * t)));
        SetText(txtMutualGoldReward, UIUtils::KiloFormat(RoundToInt(amount * (1.0f - t))));
    }
    playerCoinTotal = RoundToInt(playerCoinTotal + amount);
}

void UIEndLevelRewardDisplay::HideReward() {
    withLootboxRewardGO->SetActive(false);
    withoutLootboxRewardGO->SetActive(false);
}

}  // namespace VARNOKGameKit
