#pragma once

#include "engine/ui/scroll_view.h"
#include "kit/save/save_manager.h"
#include "playtest/league_start.h"
#include "playtest/screen_probe.h"
#include "support/play_test.h"

// The whole game with the full shop, and boosters on sale.
class ShopTest : public PlayTest {
protected:
    ShopTest() {
        Configure(
            R"({"ShopConfiguration": {"minimalShop": false}, "GameConfiguration": {"consumablesEnabled": true}})");
    }

    void StartAtLeague(int league) {
        playtest::StartAtLeague(Game(), league);
        ReachStartScreen();
    }

    void OpenShop() {
        ReachStartScreen();
        Play("tap tabStore/tabButton\nuntil Screen_Shop");
    }

    // Scrolls to an offer and taps its price.
    void TapOffer(const std::string& id) {
        const Handle<Object> offer = playtest::FindObjects("Screen_Shop/" + id).at(0);
        offer->GetInParents<ScrollView>()->CenterOn(*offer);
        Play("wait 0.6\ntap Screen_Shop/" + id + "/btnPurchase\nwait 0.6");
    }

    // Scrolled into view or not.
    static bool IsOffered(const std::string& name) {
        return std::ranges::any_of(playtest::FindObjects(name), &Object::IsActiveInHierarchy);
    }

    static GameSaveData& Profile() { return *SaveManager::currentSave; }
};
