#include <benchmark/benchmark.h>

#include "playtest/driver.h"
#include "playtest/league_start.h"
#include "support/commands.h"
#include "support/frame_times.h"

// Every menu screen and the main popups, drawn as a player in league 1 finds them, each reached with playtest's
// commands.
namespace playtest {
namespace {

struct MenuScreen {
    std::string name;
    std::string way;
    // What must still be on screen once the frames are timed.
    std::string shown;
    // Fewer for a screen that moves on by itself.
    int frames = 600;
};

const std::string kStart = "until Screen_Start\nwait 1\n";
const std::string kCollection = kStart + "tap tabLineup/tabButton\nuntil Screen_Collection\nwait 0.6\n";
const std::string kCardList = kCollection + "tap card_Character1\nwait 0.6\n";
const std::string kCardDetail = kCardList + "tap card_kai\nuntil PopupGearStats\nwait 1\n";
const std::string kLeagues = kStart + "tap btn_Start\nuntil Screen_Leagues\nwait 1\n";
const std::string kMatchWon = kStart + "bot expert\nmatch\n";
const std::string kBagInSlot = kMatchWon + "until btn_Continue\nwait 1\ntap btn_Continue\nuntil Screen_Start\nwait 1\n";
const std::string kFreeBag = kStart + "set ads complete\ntap btn_FreeChest\nuntil PopupLootbox 40\nwait 1\n";

const std::vector<MenuScreen> kMenuScreens = {
    {"start", kStart, "btn_Start"},
    {"collection", kCollection, "Screen_Collection"},
    {"card_list", kCardList, "card_kai"},
    {"card_detail", kCardDetail, "PopupGearStats"},
    // The card's level rises with its animation in the first second.
    {"upgrade", kCardDetail + "tap upgradeButton", "PopupGearStats"},
    {"shop", kStart + "tap tabStore/tabButton\nuntil Screen_Shop\nwait 1", "Screen_Shop"},
    {"leagues", kLeagues, "Screen_Leagues"},
    // The opponent is found after about eight seconds.
    {"matchmaking", kLeagues + "tap League1/btn_Start\nuntil Screen_Matchmaking", "Screen_Matchmaking", 240},
    // The score, then the coins flying to the recap.
    {"end_of_match", kMatchWon, "Screen_EndLevel"},
    {"settings", kStart + "tap btn_Settings\nuntil PopupSettings\nwait 1", "PopupSettings"},
    {"profile", kStart + "tap btn_ColorSwitch\nuntil colorPanel\nwait 1", "colorPanel"},
    {"bag_timer", kBagInSlot + "tap ChestSlot0/uiButton\nuntil PopupSkipTimer\nwait 1", "PopupSkipTimer"},
    {"bag_opening", kFreeBag, "PopupLootbox"},
    {"bag_loot", kFreeBag + "tap 0.5 0.5\nwait 1", "PopupLootbox"},
    // The guide points at the team tab, over a dimmed start screen.
    {"tutorial_overlay", "profile upgradeTutorialDone false\n" + kStart + "wait 1", "btn_Start"},
};

void DrawnMenu(benchmark::State& state, const MenuScreen& screen) {
    Driver driver(AtFullSize());
    StartAtLeague(driver, 1);
    Interpreter commands(driver);
    try {
        Obey(commands, screen.way);
        TimeDrawnFrames(state, [&] { driver.Step(); });
        Obey(commands, "until " + screen.shown + " 0.1");
        if (driver.ErrorsLogged() > 0) throw Failure("an error was logged");
    } catch (const Failure& failure) {
        state.SkipWithError(failure.what());
    }
}

const bool kRegistered = [] {
    for (const MenuScreen& screen : kMenuScreens)
        benchmark::RegisterBenchmark(("DrawnMenu/" + screen.name).c_str(), DrawnMenu, screen)
            ->Apply(AsDrawnFrames)
            ->Iterations(screen.frames);
    return true;
}();

}  // namespace
}  // namespace playtest
