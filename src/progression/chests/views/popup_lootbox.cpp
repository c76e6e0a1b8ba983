/*
 * Presents loot one line per tap. Both ways in reset the popup through Begin; then OnTap counts
 * the line, makes its card and hands it to the animation manager, which also tells whether a tap
 * may be taken yet. A tap while a card is still rising shows it at once, and the tap after the
 * last line closes the popup.
 */
#include "progression/chests/views/popup_lootbox.h"

#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_tween.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/view_helpers.h"
#include "progression/chests/chest_config.h"
#include "progression/deck/deck_manager.h"

namespace VARNOKGameKit {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShadowDelay = 0.08f;
constexpr float kShadowAlpha = 0.6f;
constexpr double kSecondsBeforePrompt = 2.0;

}  // namespace

void PopupLootbox::OnEnable() {
    Popup::OnEnable();
    SoundManager::Instance()->SetMuffledVolume(true);
}

void PopupLootbox::OnDisable() {
    Popup::OnDisable();
    // The sound manager may already be gone when the popup is disabled.
    if (const auto sound = SoundManager::Instance()) sound->SetMuffledVolume(false);
}

void PopupLootbox::OnFrame() {
    if (!IsDisplayed()) return;
    if (UiPointer::PressedOn(Self())) OnTap();
    // Called every frame once the time is up; ShowPrompt ignores a repeated request.
    if (Time::Now() - lastClickTime > kSecondsBeforePrompt) ShowPrompt(true);
}

void PopupLootbox::Begin(const ChestLoot& chestLoot) {
    currentChestLoot = chestLoot;
    clickCount = 0;
    currentLootboxAnimator = nullptr;
    for (Object* card : uiCardEmplacement->Children()) card->Destroy();
    for (const auto& [id, bag] : lootBoxesAnimators) SetShown(bag, false);
    SetShown(IMG_bagShadow, false);
    popupLootboxAnimationManager->Reset();
}

void PopupLootbox::Init(const ChestLoot& chestLoot) {
    Begin(chestLoot);
    ShowPrompt(true);
    const auto bag = lootBoxesAnimators.find(chestLoot.Config ? chestLoot.Config->ID : "");
    // A chest without a bag of its own is still presented: the prompt is up, and OnTap leaves out
    // the shaking.
    if (bag == lootBoxesAnimators.end()) return;
    currentLootboxAnimator = bag->second;
    SetShown(currentLootboxAnimator, true);
    popupLootboxAnimationManager->MakeLootboxFall(*currentLootboxAnimator);
    After(Seconds(FX_sandDelay), [this] { FX_sandAnimator->Play(); });
    SetShown(IMG_bagShadow, true);
    UiTween::Fade(IMG_bagShadow, kShadowAlpha, kFadeSeconds).From(0.0f).Delay(kShadowDelay);
    Tween::Scale(IMG_bagShadow->Self(), 1.0f, kFadeSeconds).From(0.0f).Delay(kShadowDelay).Ease(Ease::InCirc);
}

void PopupLootbox::InitAutoOpenLootbox(const ChestLoot& chestLoot) {
    Begin(chestLoot);
    // Stands in for the first tap. Begin must come before it, to reset the count and the
    // animations that OnTap asks about.
    OnTap();
}

void PopupLootbox::OnTap() {
    PopupLootboxAnimationManager& show = *popupLootboxAnimationManager;
    if (!show.HasFinishedCardAnimation()) return;
    lastClickTime = Time::Now();
    ShowPrompt(false);
    // This line was counted when its card began to rise, so the tap isn't counted again.
    if (!show.HasFinishedLootboxAnimation()) return show.InteruptOpeningAnimationAndDisplayCard();
    // The count starts at 1 for the first line. With 3 lines, taps 1 to 3 present them and the
    // fourth closes; without loot, the first tap closes.
    if (++clickCount > currentChestLoot.Loots.size()) return HidePopup();

    if (currentLootboxAnimator) ShakeBag();
    const ChestLoot::Loot& line = currentChestLoot.Loots[clickCount - 1];
    show.StartLootboxOpeningAnimation(line, MakeCard(line), /*doFlash=*/clickCount == 1);
}

void PopupLootbox::ShakeBag() {
    clickCount == 1 ? currentLootboxAnimator->Open() : currentLootboxAnimator->Click();
    After(Seconds(FX_starsDelay), [this] { FX_openingStars->Play(); });
}

void PopupLootbox::ShowPrompt(bool show) {
    if (std::exchange(isPrompting, show) == show) return;
    // A fade-out still running would hide the text when it completes.
    Tween::KillAll(txtTapToOpen);
    // The words change only on the way in, so a fading prompt keeps its own.
    if (show) SetTerm(txtTapToOpen, clickCount == 0 ? "taptoopen" : "taptocontinue");
    SetShown(txtTapToOpen, true);
    UiTween::Fade(txtTapToOpen, show ? 1.0f : 0.0f, kFadeSeconds).OnComplete([this, show] {
        SetShown(txtTapToOpen, show);
    });
}

UICard& PopupLootbox::MakeCard(const ChestLoot::Loot& line) const {
    const auto instance = DeckManager::Instance()->GetCardInstance(line.Config->ID);
    UICard& card = (instance ? deckCard : resourceCard).Instantiate(uiCardEmplacement);
    // Stays hidden until the animation manager makes the card appear.
    SetShown(card, false);
    if (!instance) {
        card.InitCard(line.Config->Icon);
        return card;
    }
    card.InitCard(*instance);
    if (instance->CardIsNew()) card.DisplayNewHeader();
    return card;
}

}  // namespace VARNOKGameKit
