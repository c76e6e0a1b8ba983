// What a career does between its matches to grow stronger.
#include "app/app.h"
#include "menus/collection/screen_collection.h"
#include "menus/navigation/ui_manager.h"
#include "playtest/career/card_wish.h"
#include "playtest/career/career.h"
#include "playtest/profile_access.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/locked_chest.h"
#include "progression/leagues/leagues_manager.h"

namespace playtest {
namespace {

// Counted in league entries rather than in gold, so the reserve follows the price of the league
// last played.
constexpr int kEntriesToKeepGoldFor = 2;
constexpr double kSecondsToReach = 3.0;
constexpr double kSwipeSeconds = 0.4;

// At an entry cost of 100 this gives 200, and spending starts above that amount, not at it.
int GoldToKeep() { return kEntriesToKeepGoldFor * LeaguesManager::GetCost(Profile().lastLeagueNumber); }

}  // namespace

// The chain stops at the first errand that returns true, so one call does at most one. The team's
// turn comes only when neither bag errand made its tap.
bool Career::RunErrand() {
    if (!App::Instance()->MetaEnabled) return BuyUpgrade();
    return Tap("_openNowButton") || StartABagsTimer() || ImproveTheTeam();
}

bool Career::BuyUpgrade() {
    // The exchange sets the flag even when gold is short, so a failed try also uses up the one
    // chance until the flag is cleared.
    if (std::exchange(hasTrained_, true) || Profile().currentGolds <= GoldToKeep()) return false;
    // The weaker trait goes first and a tie goes to strength: speed 3 with strength 4 trains
    // speed, 4 with 4 trains strength.
    return Profile().speedUpgradeLevel < Profile().strengthUpgradeLevel ? Tap("speedButton") : Tap("strengthButton");
}

// The popup that this opens is answered like any other.
bool Career::StartABagsTimer() {
    if (ChestsManager::Instance()->IsAnyChestOpeningExceptFreebag()) return false;
    const auto& bags = Profile().TimerChests;
    const auto locked = std::ranges::find(bags, LockedChest::OpenState::LOCKED, &LockedChest::GetOpenState);
    // The position in the list names the slot: if the second bag is the first locked one,
    // ChestSlot1 is tapped.
    return locked != bags.end() && Tap(fmt::format("ChestSlot{}/uiButton", locked - bags.begin()));
}

// Once the lineup tab is tapped this returns true even if a later step fails, because the turn has
// been spent on leaving the former screen.
bool Career::ImproveTheTeam() {
    const std::optional<CardWish> wish = NextCardWish(GoldToKeep());
    if (!wish || !Tap("tabLineup/tabButton")) return false;

    const Screen_Collection& collection = *UIManager::Instance()->GameScreens().screenCollection;
    const DeckCardGenericConfig& card = *wish->card.Config;
    const std::string slot = collection.characters[wish->slot].cards.at(static_cast<size_t>(card.Class()))->Self().name;
    if (!TapOnceReachable(slot)) return true;
    // The card is first sought where the list stands; swiping starts only after that wait has run
    // out.
    if (!TapOnceReachable("card_" + card.ID) && !ScrollToAndTap("card_" + card.ID)) return true;
    TapOnceReachable(wish->deed == CardWish::Deed::Equip ? "equipButton" : "upgradeButton");
    const std::optional<CardWish> next = NextCardWish(GoldToKeep());
    // Counts as progress only if the wish is gone or names another card or deed. A tap that left
    // the same wish standing adds 0, so a stuck errand does not pass for progress.
    progress_ += !next || next->card.Config != &card || next->deed != wish->deed;
    return true;
}

bool Career::TapOnceReachable(const std::string& name) {
    for (const double end = Time::RealNow() + kSecondsToReach; Time::RealNow() < end;) {
        Look();
        if (Tap(name)) return true;
    }
    return false;
}

// Down the list, then back up.
bool Career::ScrollToAndTap(const std::string& name) {
    const Vec2 high = driver_.PointAt({0.5f, 0.6f});
    const Vec2 low = driver_.PointAt({0.5f, 0.95f});
    // There is one swipe each way with a fresh wait after it, so a name that never shows costs
    // both swipes and two full timeouts.
    for (const auto& [from, to] : {std::pair(low, high), std::pair(high, low)}) {
        driver_.Swipe(from, to, kSwipeSeconds);
        if (TapOnceReachable(name)) return true;
    }
    return false;
}

}  // namespace playtest
