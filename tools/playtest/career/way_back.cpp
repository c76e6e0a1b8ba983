/*
 * Finds a way out of the current screen by trying known exit buttons in list order, so the main
 * tab is the last resort. An exit counts only if it is also among the reachable buttons; a covered
 * one is passed over.
 */
#include "playtest/career/way_back.h"

#include "engine/scene/object.h"
#include "playtest/driver.h"
#include "playtest/screen_probe.h"

namespace playtest {
namespace {

constexpr std::array kWaysOut = {"btn_Cancel", "btn_Deny",    "btn_Done", "btn_Close",
                                 "btn_close",  "closeButton", "btn_Back", "tabMain/tabButton"};

}  // namespace

bool TakeAStepBack(Driver& driver) {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    for (const char* name : kWaysOut) {
        const auto ways = FindObjects(name);
        const auto button = std::ranges::find_first_of(buttons, ways, {}, &ReachableButton::object);
        if (button == buttons.end()) continue;
        driver.Tap(button->point);
        return true;
    }
    return false;
}

}  // namespace playtest
