/*
 * Fills one league's panel and leads its start buttons to a match. Init writes the fee and
 * rewards, then the locked look, and for a reached league the unlocked look over it, which also
 * decides on the video button. The free, paid and video buttons differ only in the cost they pass
 * to Enter, which checks the gold and notifies UIManager. While an unlock is prepared or playing,
 * _unlockAnimation holds back SetLocked, and FinishUnlockAnimation restores the normal state.
 */
#include "progression/leagues/views/league_panel.h"

#include "app/app.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/text_label.h"
#include "engine/ui/transition_player.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "kit/util/useful_extensions.h"
#include "menus/navigation/ui_manager.h"
#include "menus/popups/popup_manager.h"
#include "progression/ads/ads_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/shop/views/popup_more_coins.h"
#include "services/publisher/ads.h"

namespace {

using UIUtils::KiloFormat;

constexpr int kFirstLeagueWithVideo = 2;
// A video halves the fee, and waives a half that is no more than this.
constexpr int kMostWaivedByVideo = 1000;

int Gold() { return SaveManager::currentSave->currentGolds; }

}  // namespace

void LeaguePanel::Init() {
    InitEntryCost();
    txt_trophyGain->SetText("+" + KiloFormat(LeagueInfo->TrophyReward()));
    txt_trophyLoss->SetText("-" + KiloFormat(LeagueInfo->TrophyLoss()));
    txt_leagueTitle->SetTerm("leaguenumber", {Season()});
    txt_leagueName->SetTerm(LeagueInfo->Name());
    txt_GoldReward->SetText(KiloFormat(LeagueInfo->CoinReward()));
    img_leagueIcon->SetSprite(LeagueInfo->LeagueIcon());
    img_leagueBG->SetSprite(LeagueInfo->LeagueBG());

    // An unlock starts from the locked look, so that is always filled in.
    ShowLocked();
    if (SaveManager::currentSave->lastLeagueNumber >= Season()) ShowUnlocked();
}

void LeaguePanel::InitEntryCost() {
    const int fee = LeagueInfo->Cost();
    const bool affordable = Gold() >= fee;
    // In league 1 a player who can't afford the fee sees the free entry instead; in later leagues
    // the price stays visible.
    EnableEntryCost(LeaguesManager::Instance()->EntryCost() && fee > 0 && (affordable || Season() > 1));
    txt_GoldCost->SetText(KiloFormat(fee));
    // With MetaEnabled the button works even without enough gold, so that a press reaches Enter
    // and its offer of the missing amount.
    btn_paidStart->Enable(affordable || App::Instance()->MetaEnabled);
}

void LeaguePanel::EnableEntryCost(bool value) {
    paid_entry->SetActive(value);
    free_entry->SetActive(!value);
}

void LeaguePanel::SetLocked(bool value) {
    // Both looks are active during an unlock, and a change here would hide one of them.
    if (_unlockAnimation) return;
    lockedGameObject->SetActive(value);
    unlockedGameObject->SetActive(!value);
}

void LeaguePanel::InitRVButton() {
    // A fee of 2000 halves to 1000 and is waived; 2400 halves to 1200, which is charged and needs
    // that much gold for the button to appear.
    rvCostToEntry = LeagueInfo->Cost() / 2;
    const bool waived = rvCostToEntry <= kMostWaivedByVideo;
    const bool offered = waived || Gold() >= rvCostToEntry;
    _rvButton->Self().Parent()->SetActive(offered);
    if (!offered) return;
    Log::Info("RV OPPORTUNITY : {}", VideoPlacement());
    services::Ads::NotifyRewardedButtonShown(VideoPlacement());
    _rvButtonEntryPriceText->SetText(waived ? Localization::Translate("freeentry") : "50%");
}

void LeaguePanel::PrepareUnlockAnimation() {
    Log::Info("PrepareUnlockAnimation {}", Season());
    UsefulExtensions::SetActive(toDisableForUnlockAnimation, false);
    lockedGameObject->SetActive(true);
    unlockedGameObject->SetActive(true);
    // The unlocked look is active but has no size, so the panel still appears locked until
    // UnlockAnimation runs.
    unlockedGameObject->SetLocalScale(0.0f);
    _unlockAnimation = true;
}

void LeaguePanel::UnlockAnimation() {
    lockedGameObject->SetActive(true);
    unlockedGameObject->SetLocalScale(1.0f);
    _unlockAnimation = true;
    _animator->PlayIntro([this] { FinishUnlockAnimation(); });
    App::Instance()->JustUnlockedLeague = true;
    OnUnlockStarted.Raise();
}

void LeaguePanel::OnEnable() {
    hasClickedStart = false;
    btn_Start->OnClick.Subscribe(this, &LeaguePanel::StartButton_OnClick);
    btn_paidStart->OnClick.Subscribe(this, &LeaguePanel::PaidStartButton_OnClick);
    _rvButton->OnClick.Subscribe(this, &LeaguePanel::RVButton_OnClick);
}

void LeaguePanel::OnDisable() {
    for (const Handle<UIButton>& button : {btn_Start, btn_paidStart, _rvButton}) button->OnClick.UnsubscribeAll(this);
    // A panel disabled before its intro ends would otherwise keep the flag set and both looks
    // active. Finishing twice is harmless, as it sets the same values again.
    if (_unlockAnimation) FinishUnlockAnimation();
}

int LeaguePanel::Season() const { return LeagueInfo->SeasonNumber; }

std::string LeaguePanel::VideoPlacement() const { return fmt::format("RVEnterLigue{}", Season()); }

void LeaguePanel::ShowLocked() {
    SetLocked(true);
    ShowProgress(0, LeagueInfo->TrophyLimit());
    unlockObjectiveText->SetText(KiloFormat(LeagueInfo->TrophyCountToUnlock()));
    lockedCostText->SetText(KiloFormat(LeagueInfo->Cost()));
    lockedRewardText->SetText(KiloFormat(LeagueInfo->CoinReward()));
}

void LeaguePanel::ShowUnlocked() {
    SetLocked(false);
    const GameSaveData& save = *SaveManager::currentSave;
    // With the limit on, the bar shows the trophies recorded for this league; otherwise it shows
    // the player's total against the objective for the next one.
    if (LeaguesManager::Instance()->TrophyLimitEnabled()) {
        ShowProgress(UsefulExtensions::GetClamped(save.leaguesInternalProgression, Season()),
                     LeagueInfo->TrophyLimit());
    } else {
        ShowProgress(save.currentTrophies, LeagueInfo->TrophyCountToUnlockNext());
    }
    // A video has nothing to take off a free entry.
    if (Season() >= kFirstLeagueWithVideo && paid_entry->IsActive()) return InitRVButton();
    _rvButton->Self().Parent()->SetActive(false);
}

void LeaguePanel::ShowProgress(int trophies, int goal) {
    // A goal of zero counts as full and avoids the division. The label caps the count, so 45 of 40
    // reads 40/40, while the fill receives the uncapped ratio.
    img_progression->SetFill(goal > 0 ? static_cast<float>(trophies) / static_cast<float>(goal) : 1.0f);
    txt_currentTrophyProgression->SetText(KiloFormat(std::min(trophies, goal)) + "/" + KiloFormat(goal));
}

void LeaguePanel::FinishUnlockAnimation() {
    // The flag has to be cleared first, because SetLocked returns early while it is set.
    _unlockAnimation = false;
    SetLocked(false);
    unlockedGameObject->SetLocalScale(1.0f);
    UsefulExtensions::SetActive(toDisableForUnlockAnimation, true);
}

void LeaguePanel::PaidStartButton_OnClick() { Enter(LeagueInfo->Cost()); }

void LeaguePanel::RVButton_OnClick() {
    if (hasClickedStart) return;
    // The cost is fixed at the press, so a later InitRVButton can't change what this video earns.
    // The callback tests its handle because the panel may be gone when the video ends.
    const int cost = rvCostToEntry > kMostWaivedByVideo ? rvCostToEntry : 0;
    const auto onWatched = [self = Handle(*this), cost](bool completed) {
        if (completed && self) self->Enter(cost);
    };
    AdsManager::Instance()->ShowRewardedVideo(onWatched, VideoPlacement());
}

// Every way in ends here, so the gold is counted at the moment it is taken.
void LeaguePanel::Enter(int cost) {
    if (hasClickedStart || !IsLive()) return;
    // hasClickedStart is still false here, so the popup's callback can call Enter again, where the
    // gold is counted afresh.
    if (Gold() < cost) return OfferMissingGold(cost);
    hasClickedStart = true;
    UIManager::Instance()->ScreenLeagues_NotifyClickStart(*LeagueInfo, cost);
}

void LeaguePanel::OfferMissingGold(int cost) {
    const Handle<PopupMoreCoins> popup = PopupManager::Instance()->Popups().popupMoreCoins;
    PopupManager::Instance()->DisplayPopup(popup);
    // The popup is given only the shortfall: a cost of 500 with 120 gold asks for 380.
    popup->Init(cost - Gold(), [self = Handle(*this), cost] {
        if (self) self->Enter(cost);
    });
}
