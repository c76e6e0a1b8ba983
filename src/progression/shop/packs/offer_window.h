#pragma once

#include "engine/core/wall_clock.h"
#include "kit/prelude.h"

namespace engine {
class TextLabel;
}

// The days for which a pack is on sale.
struct OfferWindow {
    static constexpr int kStarterPackDays = 1;

    Moment end;
    int days = 0;

    static OfferWindow AfterLastLeagueUnlock(int days);
    static OfferWindow AfterEquipTutorial(int days);
    // The remote length of a league's offer.
    static int LeagueOfferDays();

    bool HasRunOut() const { return WallClock::Now() >= end; }
    // From the very instant it opens.
    bool IsOpen() const { return !HasRunOut() && end - WallClock::Now() <= std::chrono::days(days); }
};

// Counts down to an offer's end in a label, and then stays at its last words until it is restarted.
class OfferCountdown {
public:
    void Restart(Moment offerEndDate);
    // The label may be absent.
    void Show(Handle<TextLabel> label);

private:
    Moment _offerEndDate;
    bool _timeRanOut = false;
};
