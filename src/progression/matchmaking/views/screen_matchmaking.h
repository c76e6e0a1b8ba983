#pragma once

#include "kit/ui/game_screen.h"
#include "progression/matchmaking/views/team_comparison.h"

namespace engine {
class Image;
class LocalizedLabel;
class TextLabel;
}  // namespace engine

class MatchmakingIconScrolling;

namespace VARNOKGameKit {

class UIButton;

// Pretends to search for the opponent that matchmaking has already made, presents it, and counts down to the match.
class Screen_Matchmaking : public GameScreen, public TeamComparison {
public:
    Handle<MatchmakingIconScrolling> matchmakingIconScrolling;
    Handle<TextLabel> txtEnemyName;
    Handle<TextLabel> txtDots;
    Handle<TextLabel> txtPlayerName;
    Handle<TextLabel> txtMutualReward;
    // Covers what is not known yet; its outro is the reveal.
    Handle<TransitionPlayer> revealAnimation;
    Handle<UIButton> btnSettings;
    Handle<TextLabel> playerTrophies;
    Handle<TextLabel> enemyTrophies;
    // Each stake is shown and hidden through its parent.
    Handle<TextLabel> playerBet;
    Handle<TextLabel> enemyBet;
    float startingDelay = 3.0f;
    Handle<LocalizedLabel> txtMatchSartingDelay;
    // Shown and hidden through its parent, the dial.
    Handle<Image> camembertFillImage;

    void StartMatchmakingUI(float duration, GameInfos& gameInfo);
    // The coach is there at once.
    void StartBotMatchmakingUI(GameInfos& gameInfo);

    void EndMatchmakingUI();
    void StartMatchmakingCountdown();
    void StopMatchmakingCountdown() { updateCountdown = false; }
    void InitPlayersStats(const GameInfos& gameInfo) const { CompareTeams(gameInfo, Ties::Plain); }
    void ResetScreen();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Begin(GameInfos& gameInfo, bool withStakes);
    void ShowOpponent();
    void ShowCountdown();
    Routine Search(float duration);
    Routine PresentCoach();
    Routine WaitForKickOff() const;

    Handle<GameInfos> currentGameInfos;
    bool updateCountdown = false;
    float countdown = 0.0f;
};

}  // namespace VARNOKGameKit
