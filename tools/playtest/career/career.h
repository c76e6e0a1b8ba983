#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"
#include "playtest/screen_probe.h"

namespace playtest {

// Plays the game outside its rallies as a person would, by taps alone; a bot must hold the finger in matches.
class Career : public engine::Tracked {
public:
    explicit Career(Driver& driver);

    int Matches() const { return matches_; }
    int Wins() const { return wins_; }

    // One look at the screen, and one tap or errand. Throws Failure when there has long been no progress.
    void Act();

private:
    void Look();
    void CheckProgress();
    bool IsLost() const;
    void Choose();
    bool FollowGuide();
    bool AnswerPopup();
    void EnterName();
    void EnterLeague();
    void DragTowardTheMiddle(const engine::Object& object);
    bool RunErrand();
    bool BuyUpgrade();
    bool StartABagsTimer();
    bool ImproveTheTeam();
    bool TapOnceReachable(const std::string& name);
    bool ScrollToAndTap(const std::string& name);
    bool Tap(std::string_view name);
    void TapAnywhere();

    Driver& driver_;
    std::vector<ReachableButton> buttons_;
    int matches_ = 0;
    int wins_ = 0;
    bool hasTrained_ = false;  // since the last match, in a game without cards
    int progress_ = 0;         // grows with every serve, match, bag and upgrade
    int seenProgress_ = 0;
    double progressTime_;
};

}  // namespace playtest
