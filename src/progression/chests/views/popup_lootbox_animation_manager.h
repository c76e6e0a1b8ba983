#pragma once

#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "progression/cards/views/ui_card.h"
#include "progression/chests/chest_loot.h"
#include "progression/chests/views/lootbox_animator.h"

namespace VARNOKGameKit {

// The show of the chest popup: the bag's fall, the light that rises out of it, and the card that it turns into.
class PopupLootboxAnimationManager : public Component {
public:
    Handle<Image> imgWhiteFlash;
    float lootboxStartYOffset = 100.0f;
    float lootboxFallDuration = 0.5f;
    Curve lootboxFallCurve;
    Handle<Image> imgGlowedBall;
    Handle<Object> chestPosition;
    float cardTweenDuration = 2.0f;
    Handle<Object> cardTargetPosition;
    Curve cardScaleOverAnimation;
    Handle<TextLabel> txtCardName;
    Handle<TextLabel> txtCardRarity;
    Handle<TextLabel> txtCardCount;
    float ballOutOfBagDelay = 1.0f;
    float delayToReclick = 0.5f;
    float bigGlowTargetScale = 2.0f;
    float glowFadeDuration = 2.0f;
    CardRarities cardRaritiesSO;
    Handle<Image> imgGlowAroundCard;
    Handle<Image> imgBigGlowAroundCard;

    // False while a line is on its way out of the bag.
    bool HasFinishedLootboxAnimation() const { return !rising; }
    // False for a moment after a card has appeared.
    bool HasFinishedCardAnimation() const { return !reclickWait.IsAlive(); }

    // Ends whatever the chest before was showing.
    void Reset();
    void MakeLootboxFall(LootboxAnimator& bag);
    // `card` shows `line`, and is hidden until it appears.
    void StartLootboxOpeningAnimation(const ChestLoot::Loot& line, UICard& card, bool doFlash);
    void InteruptOpeningAnimationAndDisplayCard();
    void MakeTheCardAppear();
    void DesactivateTextsAroundCard();

private:
    std::array<Handle<TextLabel>, 3> Texts() const { return {txtCardName, txtCardRarity, txtCardCount}; }
    void FadeTexts(float alpha);
    void FillTexts();
    void Glow();
    void StopOpening();

    ChestLoot::Loot nextLine;
    Handle<UICard> lastCreatedCard;
    bool rising = false;
    TweenSequence lootboxOpeningTweenSequence;
    TweenSequence cardAppearanceTweenSequence;
    Tween appearance;
    Tween reclickWait;
};

}  // namespace VARNOKGameKit
