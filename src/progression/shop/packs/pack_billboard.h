/*
 * Declares the menu billboard of a timed pack and its league and starter variants. The base class
 * keeps the refresh result and the countdown, while the variants supply the window's length, its
 * starting point or the player check. RefreshVisibility has to run before CanBeShown and the
 * countdown mean anything.
 */
#pragma once

#include "engine/ui/ui_rect.h"
#include "kit/ui/ui_button.h"
#include "progression/shop/packs/offer_window.h"
#include "progression/shop/purchase_config.h"

// Throbs, slips off to the right and comes back, for ever.
void AnimateBillboard(UiRect& rect);

// A time-limited pack's advertisement in the menu. A tap opens the pack's popup.
class PackBillboard : public Component {
public:
    // Needs at least one entry, because Config falls back to the first.
    OfferSets allConfigs;
    Handle<TextLabel> txtTimeLeft;
    Handle<UIButton> btnPack;

    PurchaseConfig& Config() const { return LiveOffer(allConfigs); }
    // As of the last refresh.
    bool CanBeShown() const { return canBeShown; }

    void RefreshVisibility();
    // Feeds both the sale window and the popup, so an override keeps the two in step.
    virtual int GetAvailabilityDays() const { return 1; }
    Moment GetOfferEndDate() const { return Window().end; }
    void OpenPopup();

protected:
    virtual OfferWindow Window() const { return OfferWindow::AfterLastLeagueUnlock(GetAvailabilityDays()); }
    virtual bool IsForThisPlayer() const { return true; }

    void OnFirstFrame() override;
    void OnFrame() override { countdown.Show(txtTimeLeft); }

private:
    // Stays false until the first refresh, so a new billboard does not count as showable.
    bool canBeShown = false;
    OfferCountdown countdown;
};

class LeaguePackBillboard final : public PackBillboard {
public:
    int showOnLeague = 0;

    int GetAvailabilityDays() const override { return OfferWindow::LeagueOfferDays(); }

private:
    bool IsForThisPlayer() const override;
};

// Counts its days from the end of the equip tutorial instead of a league unlock, and sets no
// league condition.
class StarterPackBillboard final : public PackBillboard {
public:
    int GetAvailabilityDays() const override { return OfferWindow::kStarterPackDays; }

private:
    OfferWindow Window() const override { return OfferWindow::AfterEquipTutorial(GetAvailabilityDays()); }
};
