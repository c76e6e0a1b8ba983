#pragma once

#include "match/flight/launch_data.h"

namespace Volley {

// Teaches one gesture inside an ordinary match: at the right moment time stops, until the player swipes.
class ShortTutorial : public Tracked {
public:
    bool playerService = true;  // the player's team serves first

    // Arms it for this match, unless its gesture is switched off.
    virtual bool Init(CourtSide& player, CourtSide& opponent) = 0;
    virtual void Display() = 0;

protected:
    // Calls OnSwipe at the first swipe from now on.
    void AwaitSwipe();
    virtual void OnSwipe() {}

    Handle<CourtSide> playerSide;

private:
    void OnInput();
};

// Stops just before the computer's first spike.
class ShortBlockTutorial : public ShortTutorial {
public:
    bool Init(CourtSide& player, CourtSide& opponent) override;
    void Display() override;

private:
    void StartBlockTutorial(VolleyCharacter& character, LaunchPtr launchData);
    void OnSwipe() override;

    Handle<CourtSide> opponentSide;
};

// Stops at the perfect moment of the player's first toss.
class ShortServiceTutorial : public ShortTutorial {
public:
    bool Init(CourtSide& player, CourtSide& opponent) override;
    void Display() override;

private:
    void OnLaunchUp();
    void OnServe();
};

}  // namespace Volley
