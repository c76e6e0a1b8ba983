/*
 * Plays on until a new Career has counted the requested matches, then reports its tally and the
 * profile's league and level.
 */
#include "playtest/career/career.h"
#include "playtest/commands/commands.h"
#include "playtest/profile_access.h"

namespace playtest {

void AddCareerCommand(CommandTable& table) {
    table.Add("career", [&seat = table.botSeat](Driver& driver, Arguments& arguments, Answer& answer) {
        constexpr int kLongestCareer = 10000;
        const int matches = arguments.Integer("N", 1, kLongestCareer);
        arguments.Finish();
        // A bot seated by an earlier command keeps its place and skill; otherwise an average one
        // is seated and stays afterwards.
        if (!seat.IsTaken()) seat.Seat(Skill::Average);
        Career career(driver);
        while (career.Matches() < matches) career.Act();
        answer["matches"] = career.Matches();
        answer["wins"] = career.Wins();
        answer["league"] = Profile().lastLeagueNumber;
        answer["level"] = Profile().currentLevel;
    });
}

}  // namespace playtest
