#pragma once

#include <map>
#include <string>
#include <vector>

#include "match/flight/launch_data.h"

namespace VARNOKGameKit {
class GameManager;
}

namespace playtest {

using Tally = std::map<std::string, int>;

// What happened in a match.
struct MatchRecord {
    bool won = false;
    int playerScore = 0;
    int opponentScore = 0;
    std::vector<int> rallies;  // the net crossings of each

    // By kind: serve, receive, set, attack, smash, dig and block; the last two again as high_dig, low_dig,
    // full_block and deflection; exhaustion; and the rallies that ended on ground, net or out after the side's touch.
    Tally player;
    Tally opponent;

    int goodPresses = 0;  // the player's, well timed, with the ball in the air and within a dig's reach
    int goodPressesHit = 0;
    int goodShotsInNet = 0;     // serves and well-timed attacks of either side, aimed into the court
    float worstLanding = 0.0f;  // metres between an untouched ball and its marker
    int framesInFlight = 0;
    int framesOutOfView = 0;  // of those: the ball, its marker or the player to receive it was off the screen
    bool stayedFinite = true;
    double gameSeconds = 0.0;
    double cpuSeconds = 0.0;
};

// Watches a running match and keeps its record.
class MatchRecorder : public Tracked {
public:
    explicit MatchRecorder(GameManager& referee);

    void AfterFrame();
    MatchRecord Finish();

private:
    void WatchPlayer(VolleyCharacter& player);
    Tally& TallyOf(const VolleyCharacter& player);

    void OnLaunch(LaunchPtr flight);
    void OnBallComing(VolleyCharacter& player, LaunchPtr flight, Vec3 offset);
    void OnPress();
    void OnCatch(VolleyCharacter& player, const LaunchPtr& flight);
    void OnRallyEnded(const std::string& way, Vec3 position);
    bool IsInView() const;

    Handle<GameManager> referee_;
    MatchRecord record_;
    double startTime_;
    LaunchPtr awaited_;  // the flight that the player is to play, until its first press
    LaunchPtr pressedWell_;
    Handle<VolleyCharacter> receiver_;
    std::string dig_;  // the kind that is under way
};

}  // namespace playtest
