#pragma once

#include "progression/shop/packs/pack_billboard.h"

// Chooses the one billboard that the menu shows, and opens a pack's popup unasked: the starter pack's once a run, and
// a league's when it has just been unlocked.
class AdPackDisplayer : public Component {
public:
    // In league order.
    std::vector<Handle<PackBillboard>> leagueOffersBillboards;
    Handle<PackBillboard> starterPackBillboard;

    void RefreshDisplay();
    bool CanDisplayStarterPack() const;
    // -1 when no league has an offer.
    int GetLeagueToDisplayIndex();
    void DisableAllPackBillboards();
    // Opens a new window for the starter pack when the last has run out.
    void ReEnableStarterPackIfNecessary();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void Present(PackBillboard& billboard);
};
