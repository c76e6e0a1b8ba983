/*
 * Animates billboards and decides whether a pack's billboard may be shown. A refresh combines the
 * player check, the bought mark and the sale window, and restarts the countdown from that same
 * window. Subclasses change the outcome through the virtual methods it calls.
 */
#include "progression/shop/packs/pack_billboard.h"

#include "engine/ui/ui_tween.h"
#include "menus/popups/popup_manager.h"
#include "progression/leagues/leagues_manager.h"

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseLoops = 14;
constexpr float kAwayX = 160.0f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kAwaySeconds = 1.0f;

}  // namespace

void AnimateBillboard(UiRect& rect) {
    // The even number of yoyo loops brings the scale back to normal before the slide. One round
    // takes 14 × 0.5 + 0.4 + 1 + 0.4 = 8.8 seconds. The return position is read while the sequence
    // is built, so call this with the billboard at rest.
    TweenSequence(rect)
        .Append(Tween::Scale(rect.Self(), kPulseScale, kPulseSeconds)
                    .Ease(Ease::InOutSine)
                    .Loops(kPulseLoops, LoopType::Yoyo))
        .Append(UiTween::MoveX(rect, kAwayX, kSlideSeconds).Ease(Ease::InSine))
        .AppendInterval(kAwaySeconds)
        .Append(UiTween::MoveX(rect, rect.AnchoredPosition().x, kSlideSeconds).Ease(Ease::OutSine))
        .Loops(Tween::kForever);
}

void PackBillboard::OnFirstFrame() {
    btnPack->OnClick.Subscribe(this, &PackBillboard::OpenPopup);
    AnimateBillboard(UiRect::Of(Self()));
}

void PackBillboard::RefreshVisibility() {
    canBeShown = IsForThisPlayer() && !Config().AlreadyBought() && Window().IsOpen();
    countdown.Restart(GetOfferEndDate());
}

void PackBillboard::OpenPopup() { PopupManager::Instance()->DisplayPackPopup(Config().ID, GetAvailabilityDays()); }

bool LeaguePackBillboard::IsForThisPlayer() const {
    return LeaguesManager::Instance()->GetLastLeagueUnlocked() == showOnLeague;
}
