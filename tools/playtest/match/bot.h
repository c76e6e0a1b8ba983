#pragma once

#include <optional>

#include "match/flight/launch_data.h"
#include "playtest/match/finger.h"

namespace VARNOKGameKit {
class GameManager;
}

namespace playtest {

enum class Skill { Idle, Novice, Average, Expert };

// Holds the finger in matches. It goes by what the screen shows: the ring, the marker, the ball and the players.
class Bot : public Tracked {
public:
    Bot(Skill skill, Random& chance);

    // Before each frame.
    void Think();

private:
    struct Traits {
        float timingError;  // the deviation of its presses, in seconds
        float aimError;     // in metres
        int aimsWeighed;    // it takes the most open of so many random spots
        float blockChance;
        bool tossesServes;
        bool leavesOutBalls;
    };

    enum class Move { Pass, Attack, Block };

    struct Plan {
        Move move;
        float lateness;  // against the ring's best moment
        bool made = false;
    };

    void Join(GameManager& referee);
    void OnBallComing(VolleyCharacter& player, LaunchPtr flight);
    void OnOpponentJumps();

    void Serve();
    void FollowRing();
    void AnswerPause();
    void Make(Move move);
    void SwipeAt(Vec2 spot, float shortestDepth);
    Vec2 ChooseSpot();
    float DrawLateness() { return chance_.Normal(0.0f, traits_.timingError); }

    Traits traits_;
    Random& chance_;
    Finger finger_;
    Handle<GameManager> referee_;
    std::optional<Plan> plan_;
    float heldSeconds_ = 0.0f;
    float tossSeconds_ = 0.0f;
    std::optional<float> swingAt_;  // seconds after the toss
    float pausedSeconds_ = 0.0f;
};

}  // namespace playtest
