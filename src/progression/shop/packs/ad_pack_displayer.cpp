/*
 * Chooses which offer billboard fills one place in the shop: the first league offer that can be
 * shown, or the starter pack. RefreshDisplay hides them all and picks one, while Present also
 * opens the popup of its choice. The first frame may present the starter pack, and enabling the
 * object may present a league offer after an unlock.
 */
#include "progression/shop/packs/ad_pack_displayer.h"

#include "app/app.h"
#include "kit/save/save_manager.h"
#include "kit/ui/view_helpers.h"
#include "progression/chests/chest_events.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/shop/shop_events.h"

namespace {

constexpr int kFirstLeagueWithPacks = 2;
constexpr int kFirstLeagueWithoutStarterPack = 6;
// For this long after an unlock, the league's billboard has the place to itself.
constexpr std::chrono::minutes kNewLeagueSpell{10};

bool PacksAreOffered() { return SaveManager::currentSave->lastLeagueNumber >= kFirstLeagueWithPacks; }

}  // namespace

// Each new free chest opens the starter pack's window afresh.
void AdPackDisplayer::OnCreate() {
    ChestEvents::OnFreeChestCreated.Subscribe(this, [this] { starterPackBillboard->RefreshVisibility(); });
}

void AdPackDisplayer::OnEnable() {
    ShopEvents::OnDealBought.Subscribe(this, &AdPackDisplayer::RefreshDisplay);
    RefreshDisplay();

    App& app = *App::Instance();
    const bool tutorialPending = app.ConsumablesEnabled && !SaveManager::currentSave->consumablesTutorialDone;
    // Leaving here keeps JustUnlockedLeague set, so the offer is presented on a later enable, for
    // instance once the consumables tutorial is done.
    if (!app.JustUnlockedLeague || !PacksAreOffered() || tutorialPending) return;
    const int index = GetLeagueToDisplayIndex();
    if (index < 0) return;
    Present(*leagueOffersBillboards[index]);
    app.JustUnlockedLeague = false;
}

void AdPackDisplayer::OnFirstFrame() {
    // Comes before the refresh, so that the billboard is judged by the renewed timestamp.
    ReEnableStarterPackIfNecessary();
    RefreshDisplay();
    if (PacksAreOffered() && CanDisplayStarterPack()) Present(*starterPackBillboard);
}

// Pairs with the subscription in OnEnable; without it, enabling again would add a second one.
void AdPackDisplayer::OnDisable() { ShopEvents::OnDealBought.UnsubscribeAll(this); }

void AdPackDisplayer::Present(PackBillboard& billboard) {
    DisableAllPackBillboards();
    billboard.Self().SetActive(true);
    billboard.OpenPopup();
}

void AdPackDisplayer::RefreshDisplay() {
    DisableAllPackBillboards();
    if (!PacksAreOffered()) return;
    const int index = GetLeagueToDisplayIndex();
    starterPackBillboard->RefreshVisibility();
    const bool starterWinsToss = CanDisplayStarterPack() && Random::Game().Chance(0.5f);
    const bool leagueIsNew =
        WallClock::Now() - LeaguesManager::Instance()->GetLastLeagueUnlockTime() <= kNewLeagueSpell;
    // With both offers available, an unlock 4 minutes ago always gives the league's billboard, and
    // one 11 minutes ago leaves it to an even toss. With no league offer the starter pack takes
    // the place, or nothing does.
    if (index < 0 || (starterWinsToss && !leagueIsNew)) return SetShown(starterPackBillboard, CanDisplayStarterPack());
    SetShown(leagueOffersBillboards[index], true);
}

bool AdPackDisplayer::CanDisplayStarterPack() const {
    // Together with PacksAreOffered this limits the starter pack to leagues 2 to 5.
    return !starterPackBillboard->Config().AlreadyBought() && starterPackBillboard->CanBeShown() &&
           SaveManager::currentSave->lastLeagueNumber < kFirstLeagueWithoutStarterPack;
}

int AdPackDisplayer::GetLeagueToDisplayIndex() {
    for (int index = 0; index < std::ssize(leagueOffersBillboards); ++index) {
        // Refreshed just before it is asked; billboards after the first match are left as they
        // were.
        leagueOffersBillboards[index]->RefreshVisibility();
        if (leagueOffersBillboards[index]->CanBeShown()) return index;
    }
    return -1;
}

void AdPackDisplayer::DisableAllPackBillboards() {
    for (const auto& billboard : leagueOffersBillboards) SetShown(billboard, false);
    SetShown(starterPackBillboard, false);
}

void AdPackDisplayer::ReEnableStarterPackIfNecessary() {
    const Moment now = WallClock::Now();
    // An offer that is still running keeps its end; one that has run out gets a new timestamp.
    if (now < starterPackBillboard->GetOfferEndDate()) return;
    SaveManager::currentSave->finishEquipTutorialTimestamp = now.time_since_epoch().count();
}
