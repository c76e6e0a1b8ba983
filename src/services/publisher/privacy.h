#pragma once

namespace services::Privacy {

// Says what the game keeps, and lets the player turn the analytics off.
void ShowScreen();

// True until the player says otherwise; the choice is stored with the next save.
bool AllowsAnalytics();
void SetAllowsAnalytics(bool allowed);

}  // namespace services::Privacy
