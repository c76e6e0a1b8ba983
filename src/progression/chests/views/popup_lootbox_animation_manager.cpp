/*
 * Animates the bag's fall and the way each piece of loot comes out of it. A ball of light rises
 * from the chest to the card's place; then the card, its texts and a glow take over.
 * StartLootboxOpeningAnimation stores the line and the card, and MakeTheCardAppear uses them
 * later, either on time or early when a tap interrupts. Reset clears all of this before a new
 * presentation.
 */
#include "progression/chests/views/popup_lootbox_animation_manager.h"

#include "engine/ui/ui_tween.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/view_helpers.h"

namespace VARNOKGameKit {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kFlashSeconds = 1.0f;
// The card takes over just before the light arrives.
constexpr float kCardLeadSeconds = 0.1f;
// The bag is fully visible after two thirds of the fall: 0.4 s of a fall of 0.6 s.
constexpr float kBagFadeShare = 1.0f / 1.5f;

// Null for loot that isn't a card; the callers use this to tell cards from resources.
const DeckCardGenericConfig* CardOf(const ChestLoot::Loot& line) {
    return dynamic_cast<const DeckCardGenericConfig*>(line.Config);
}

}  // namespace

void PopupLootboxAnimationManager::Reset() {
    StopOpening();
    cardAppearanceTweenSequence.Kill();
    reclickWait.Kill();
    rising = false;
    // Only forgotten here, since PopupLootbox::Begin destroys the cards themselves.
    lastCreatedCard = nullptr;
    DesactivateTextsAroundCard();
    for (const auto& glow : {imgGlowAroundCard, imgBigGlowAroundCard}) SetShown(glow, false);
}

void PopupLootboxAnimationManager::MakeLootboxFall(LootboxAnimator& bag) {
    bag.Fall(lootboxFallDuration);
    // The curve gives the progress of the fall: at 0 the bag is shifted by the full start offset,
    // at 1 it rests in place.
    const auto lift = [this, image = bag.image](float t) {
        image->Area().SetShift({0.0f, lootboxStartYOffset * (1.0f - lootboxFallCurve.Evaluate(t))});
    };
    // Puts the bag at its start before the tween's first step, so it isn't seen at rest.
    lift(0.0f);
    Tween::Value(bag.image, 0.0f, 1.0f, lootboxFallDuration, lift).Ease(Ease::Linear);
    UiTween::Fade(bag.image, 1.0f, lootboxFallDuration * kBagFadeShare).From(0.0f).Ease(Ease::InCubic);
}

void PopupLootboxAnimationManager::StartLootboxOpeningAnimation(const ChestLoot::Loot& line, UICard& card,
                                                                bool doFlash) {
    SoundManager::Instance()->PlayOnce("LootboxOpen");
    StopOpening();
    rising = true;
    // Kept for FillTexts and Glow, which run only when the card appears.
    nextLine = line;
    // The new card takes the place of the previous one, which fades out and destroys itself.
    if (const auto previous = std::exchange(lastCreatedCard, card)) previous->FadeOutAndDestroy(kFadeSeconds);
    FadeTexts(0.0f);

    Object& ball = imgGlowedBall->Self();
    ball.SetLocalPosition(chestPosition->LocalPosition());
    const auto grow = [this, &ball](float t) { ball.SetLocalScale(cardScaleOverAnimation.Evaluate(t)); };
    lootboxOpeningTweenSequence =
        TweenSequence(this)
            .Append(Tween::LocalMoveY(ball, cardTargetPosition->LocalPosition().y, cardTweenDuration))
            .Join(Tween::Value(ball, 0.0f, 1.0f, cardTweenDuration, grow).Ease(Ease::Linear));
    if (doFlash) {
        lootboxOpeningTweenSequence.Join(
            UiTween::Fade(imgWhiteFlash, 0.0f, kFlashSeconds).From(1.0f).Ease(Ease::OutCubic).OnComplete([this] {
                SetShown(imgWhiteFlash, false);
            }));
    }
    // Shown only after the delay, so the ball doesn't lie waiting at the chest.
    lootboxOpeningTweenSequence.Delay(ballOutOfBagDelay).OnStart([this, doFlash] {
        SetShown(imgGlowedBall, true);
        SetShown(imgWhiteFlash, doFlash);
    });
    // With a delay of 0.2 s and a rise of 0.5 s, the card appears at 0.6 s and the ball would
    // arrive at 0.7 s. The call is separate from the sequence, so StopOpening has to kill both.
    appearance =
        Tween::Call(this, ballOutOfBagDelay + cardTweenDuration - kCardLeadSeconds, [this] { MakeTheCardAppear(); });
}

void PopupLootboxAnimationManager::StopOpening() {
    lootboxOpeningTweenSequence.Kill();
    appearance.Kill();
    // A killed flash never reaches its OnComplete, so it is hidden here.
    SetShown(imgWhiteFlash, false);
    SetShown(imgGlowedBall, false);
}

void PopupLootboxAnimationManager::InteruptOpeningAnimationAndDisplayCard() {
    StopOpening();
    MakeTheCardAppear();
}

void PopupLootboxAnimationManager::MakeTheCardAppear() {
    SoundManager::Instance()->PlayOnce("LootObtained");
    rising = false;
    // Has to come before the fade: it activates the texts that belong to this line, and FadeTexts
    // leaves inactive ones hidden.
    FillTexts();
    FadeTexts(1.0f);
    SetShown(lastCreatedCard, true);
    Glow();
    // An empty call that serves only as a wait before the next tap.
    reclickWait = Tween::Call(this, delayToReclick, {});
    SetShown(imgGlowedBall, false);
}

void PopupLootboxAnimationManager::FillTexts() {
    const DeckCardGenericConfig* card = CardOf(nextLine);
    SetTerm(txtCardName, card ? card->NameTerm() : nextLine.Config->ID);
    SetText(txtCardCount, fmt::format("{}{}", card ? "X" : "+", nextLine.Amount));
    if (card) {
        SetTerm(txtCardRarity, TermOf(card->Rarity));
        txtCardRarity->color = cardRaritiesSO.GetTextColor(card->Rarity);
    }
    for (const auto& text : Texts()) {
        // Resources have no rarity text, so it stays hidden for them.
        SetShown(text, card || text != txtCardRarity);
        // Setting the rarity's color may have brought back its alpha, and the fade must start from
        // clear.
        text->color.a = 0.0f;
    }
}

void PopupLootboxAnimationManager::Glow() {
    // Resources glow in the color of common cards.
    const Color color = cardRaritiesSO.GetLootboxGlowColor(CardOf(nextLine) ? nextLine.Config->Rarity : Rarity::Common);
    cardAppearanceTweenSequence.Kill();
    cardAppearanceTweenSequence =
        TweenSequence(this).Append(Tween::Scale(imgBigGlowAroundCard->Self(), bigGlowTargetScale, glowFadeDuration)
                                       .From(1.0f)
                                       .Ease(Ease::OutCubic));
    for (const auto& glow : {imgGlowAroundCard, imgBigGlowAroundCard}) {
        glow->color = color.WithAlpha(1.0f);
        SetShown(glow, true);
        cardAppearanceTweenSequence.Join(UiTween::Fade(glow, 0.0f, glowFadeDuration).Ease(Ease::OutCubic));
    }
}

void PopupLootboxAnimationManager::FadeTexts(float alpha) {
    for (const auto& text : Texts()) {
        // A fade-out from the previous card would otherwise complete later and hide the new texts.
        Tween::KillAll(text);
        UiTween::Fade(text, alpha, kFadeSeconds).OnComplete([text, alpha] {
            // Keeps hidden what was hidden: after a fade-in for coins, the rarity text is still
            // inactive and stays so.
            SetShown(text, text->Self().IsActive() && alpha > 0.0f);
        });
    }
}

void PopupLootboxAnimationManager::DesactivateTextsAroundCard() {
    for (const auto& text : Texts()) SetShown(text, false);
}

}  // namespace VARNOKGameKit
