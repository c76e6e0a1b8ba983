/*
 * Takes the player from the final score to the rewards and out of the match. Display resets the
 * state for one match and shows the score, then a timer leads through BeginRecap, and possibly an
 * ad, to the recap with coins, chest and trophies. Continue can cut this short at any point, so
 * the chest is granted from either path but only once. A rewarded video can pay extra coins while
 * its offer is on screen. Trophies on screen start from the figures before the match, as the save
 * already holds the new ones.
 */
#include "menus/end_level/screen_end_level.h"

#include "app/analytics/analytics_helper.h"
#include "app/app.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "kit/ui/view_helpers.h"
#include "match/referee/game_manager.h"
#include "menus/navigation/ui_manager.h"
#include "menus/popups/popup_manager.h"
#include "progression/ads/ads_manager.h"
#include "progression/chests/chests_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/matchmaking/views/popup_compare_attributes.h"
#include "services/publisher/ads.h"

namespace VARNOKGameKit {
namespace {

constexpr float kTrophyDelay = 0.5f;
constexpr float kTrophyCountSeconds = 1.0f;
// A lost match with a paid entry gets the offer only when the draw is above this, so raising it
// makes the offer rarer.
constexpr float kRefundChance = 0.5f;
constexpr double kRefundShare = 0.5;
// In league matches won since the leagues opened.
constexpr int kLevelsBeforeCompare = 1;
// The count must be above this, so the offer starts at three: with leagues opening at level 5,
// that is level 8.
constexpr int kLevelsBeforeVideos = 2;

GameInfos& Match() { return App::Instance()->GameInfo(); }

// Zero or negative until the first win after the leagues open. With an opening level of 5, level 4
// gives -1 and level 6 gives 1.
int LevelsInLeagues() {
    return SaveManager::currentSave->currentLevel - UIManager::Instance()->minLevelToUnlockLeagues;
}

// The first chest unlocks the line-up, so it is made up for when a replay of the guided match has taken its level.
const ChestConfig* CollectChest() {
    ChestsManager& chests = *ChestsManager::Instance();
    // The save has already moved on to the next level, so the one just won is one lower.
    const int levelWon = SaveManager::currentSave->currentLevel - 1;
    const int firstChestLevel = chests.Config().FirstChestLevel();
    // With a first chest level of 3, a win at 2 gives nothing. A win at 3 or later gives the first
    // chest if it was never obtained. Otherwise 3 gives nothing, and 4 onwards gives a timer chest
    // when one is available. Without a free slot there is no chest in any of these cases.
    if (levelWon < firstChestLevel || !chests.HasSpaceForAnotherChest()) return nullptr;
    if (!SaveManager::currentSave->firstLootboxObtained) return &chests.CollectFirstChest();
    if (levelWon == firstChestLevel || !chests.ChestAvailable()) return nullptr;
    chests.UpdateChestSlots();
    return &chests.CollectVictoryTimerChest();
}

}  // namespace

void Screen_EndLevel::OnCreate() {
    GameScreen::OnCreate();
    btn_CompareAttributes->OnClick.Subscribe(this, &Screen_EndLevel::Compare);
    btn_Continue->OnClick.Subscribe(this, &Screen_EndLevel::Continue);
    rvButton->OnClick.Subscribe(this, [screen = Handle(*this)] {
        // Once Continue has been pressed, no video may start on top of the way out.
        if (screen->isLeaving) return;
        AdsManager::Instance()->ShowRewardedVideo([screen](bool success) { screen->RV_OnCompleted(success); },
                                                  screen->_rvName);
    });
}

void Screen_EndLevel::Display(bool playerWon) {
    GameScreen::Display();
    // A win owes one chest; GrantChest clears the debt when it pays.
    didPlayerWon = chestIsDue = playerWon;
    chestWon = nullptr;
    isLeaving = false;
    // Both rewards are read afresh for each match because RV_OnCompleted overwrites them.
    coinReward = Match().currentLeagueSelected->CoinReward();
    trophyReward = Match().currentLeagueSelected->TrophyReward();
    SetText(txtMutualGoldReward, UIUtils::KiloFormat(coinReward));
    ShowSides();

    screenScore->SetActive(true);
    screenRecap->SetActive(false);
    StartRoutine(WaitToExecute(delayToDisplayRecap, [this] { BeginRecap(); }));
    SetShown(btn_CompareAttributes, LevelsInLeagues() > kLevelsBeforeCompare);
    txtLeaguesToUnlock->SetActive(LevelsInLeagues() <= 0);
    rvContainer->SetActive(false);
    if (LevelsInLeagues() > 0 && DrawVideoOffer()) OfferVideo();
}

void Screen_EndLevel::ShowSides() {
    const OpponentInfos& opponent = Match().opponentInfos;
    SetText(txtPlayerName, SaveManager::currentSave->playerName);
    SetText(txtPlayerTrophies, Match().playerTrophyBeforeMatch);
    SetText(txtOpponentName, opponent.name);
    SetText(txtOpponentTrophies, opponent.trophies);
    opponentImage->SetSprite(opponent.sprite);
    for (const auto& trophies : {txtPlayerTrophies, txtOpponentTrophies}) {
        trophies->Self().Parent()->SetActive(SaveManager::currentSave->currentLevel > kMinLevelToUnlockLeagues);
    }
    txtPlayerVictory->SetActive(didPlayerWon);
    txtopponentVictory->SetActive(!didPlayerWon);
    txtPlayerReward->color = txtOpponentReward->color = baseColor;
    SetText(txtScorePlayerScreenScore, GameManager::Instance()->BotTeam()->score);
    SetText(txtScoreOpponentScreenScore, GameManager::Instance()->TopTeam()->score);
}

// A win gets the offer without a draw, a lost match only if its entry was paid and the draw
// succeeds. Either way enough league levels must have been won.
bool Screen_EndLevel::DrawVideoOffer() const {
    const LeaguesManager& leagues = *LeaguesManager::Instance();
    const bool paid = leagues.EntryCost() && leagues.LastEntryCost != 0;
    const bool offered = didPlayerWon || (paid && Random::Game().Value() > kRefundChance);
    return offered && LevelsInLeagues() > kLevelsBeforeVideos;
}

void Screen_EndLevel::OfferVideo() {
    _rvName = didPlayerWon ? "double_coins" : "refund_coins";
    // Without a video ready the container stays hidden, as Display left it, and RV_OnCompleted
    // then pays nothing.
    if (!services::Ads::IsRewardedVideoAvailable()) return;
    rvContainer->SetActive(true);
    services::Ads::NotifyRewardedButtonShown(_rvName);
    // A win offers the match's coins once more, a loss half of them: for a reward of 100 that is
    // 100 or 50.
    rvReward = didPlayerWon ? coinReward : RoundToInt(coinReward * kRefundShare);
    SetTerm(rvText, didPlayerWon ? "morereward" : "refund");
    SetText(rvValue, fmt::format("+{}", rvReward));
}

void Screen_EndLevel::BeginRecap() {
    AdsManager& ads = *AdsManager::Instance();
    const auto show = [screen = Handle(*this)] { screen->DisplayRecapScreen(); };
    // If the ads manager declines the window, the recap is shown right here; if it accepts, the
    // recap is left to the callback.
    if (!ads.FsBeforeEndScreen || !ads.NotifyInterstitialWindow(show)) show();
}

void Screen_EndLevel::DisplayRecapScreen() {
    screenScore->SetActive(false);
    screenRecap->SetActive(true);
    ShowPot();
    SetText(txtPlayerReward, 0);
    SetText(txtOpponentReward, 0);
    StartRoutine(WaitToExecute(kTrophyDelay, [this] { AnimateTrophies(); }));

    UIEndLevelRewardDisplay& winner = didPlayerWon ? *rewardDisplayPlayer : *rewardDisplayOpponent;
    (didPlayerWon ? rewardDisplayOpponent : rewardDisplayPlayer)->HideReward();
    // Has to run before the next line, which hands chestWon to the winner's display. It stays null
    // after a loss or when no chest could be given.
    GrantChest();
    winner.DisplayReward(coinReward, chestWon);
    StartRoutine(winner.AnimateCoins());
}

// Used for the recap and again after a video. Tweens on the pot and its title are stopped first,
// since one still running would overwrite the full opacity set here.
void Screen_EndLevel::ShowPot() {
    Tween::KillAll(gameGoldRewardCanvasGroup);
    Tween::KillAll(txtRewardTitle);
    gameGoldRewardCanvasGroup->alpha = txtRewardTitle->color.a = 1.0f;
    SetShown(gameGoldRewardCanvasGroup, true);
}

void Screen_EndLevel::GrantChest() {
    // The flag is cleared as it is read, so when the recap has granted the chest, the call from
    // Continue does nothing.
    if (std::exchange(chestIsDue, false)) chestWon = CollectChest();
}

void Screen_EndLevel::AnimateTrophies() {
    // Also true after a video has paid, which sets the trophy reward to 0, so a later call does
    // not count the trophies again.
    if (trophyReward <= 0) return;
    const int theirs = Match().opponentInfos.trophies;
    // The opponent's new figure is worked out for display and held at zero: 20 trophies with a
    // loss of 30 show 0. If they won with a reward of 30, 200 becomes 230. The player's count runs
    // to the figure in the save.
    const int theirsNow =
        didPlayerWon ? std::max(0, theirs - Match().currentLeagueSelected->TrophyLoss()) : theirs + trophyReward;
    StartRoutine(UIUtils::ChangeTextValueOverTime(txtPlayerTrophies, kTrophyCountSeconds,
                                                  Match().playerTrophyBeforeMatch,
                                                  SaveManager::currentSave->currentTrophies));
    StartRoutine(UIUtils::ChangeTextValueOverTime(txtOpponentTrophies, kTrophyCountSeconds, theirs, theirsNow));
}

void Screen_EndLevel::RV_OnCompleted(bool success) {
    if (!success) return PopupManager::Instance()->DisplayInfo(Localization::Translate("couldnotreceivereward"));
    // The visible container stands for an unpaid offer. It is hidden after the payment, so a
    // second completion adds no coins.
    if (!rvContainer->IsActive()) return;
    AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::gold, rvReward, 0, TransactionType::In,
                                              TransactionCurrency::rv, TransactionPlacement::rv,
                                              GameManager::CurrentLeague());
    App::Instance()->AddGolds(rvReward);
    rvContainer->SetActive(false);
    coinReward = rvReward;
    trophyReward = 0;
    SetText(txtMutualGoldReward, UIUtils::KiloFormat(rvReward));
    ShowPot();
    // After a loss the recap has hidden the player's reward, so it must be shown again before its
    // coins can fly. No chest goes with it.
    if (!didPlayerWon) rewardDisplayPlayer->DisplayReward(rvReward, nullptr);
    StartRoutine(rewardDisplayPlayer->AnimateCoins());
}

// Only the first press counts. Stopping the routines drops a recap that has not begun, so the
// chest is granted here for a win that was skipped early.
void Screen_EndLevel::Continue() {
    if (std::exchange(isLeaving, true)) return;
    StopRoutines();
    GrantChest();
    const auto leave = [screen = Handle(*this)] { screen->OnClickContinue.Raise(); };
    AdsManager& ads = *AdsManager::Instance();
    // The setting places the interstitial either before the recap or here, so one match does not
    // ask for it in both places.
    ads.FsBeforeEndScreen ? leave() : ads.ShowInterstitial(leave);
}

void Screen_EndLevel::Compare() {
    const Handle<PopupCompareAttributes> popup = PopupManager::Instance()->Popups().popupCompareAttributes;
    const GameInfos& match = App::Instance()->GameInfo();
    PopupManager::Instance()->DisplayPopup(popup);
    // Trophies from before the match are passed for both sides, so the comparison shows how they
    // stood when they met.
    popup->Init(match, match.playerTrophyBeforeMatch, match.opponentInfos.trophies);
}

}  // namespace VARNOKGameKit
