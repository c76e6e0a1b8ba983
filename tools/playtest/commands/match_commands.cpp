/*
 * Seats a bot and plays matches, reporting the record of a finished one. The bot stays in the
 * table's seat between commands, so it is chosen before the match it should play. A match can also
 * be merely started, leaving the play to later commands.
 */
#include "playtest/commands/commands.h"
#include "playtest/match/match_runner.h"

namespace playtest {
namespace {

// The values before Off are cast to Skill, so they must keep its order, and the names given to
// Choice must keep this one.
enum class Holder { Idle, Novice, Average, Expert, Off };

void Describe(MatchRecord record, Answer& answer) {
    answer["won"] = record.won;
    answer["score"] = {record.playerScore, record.opponentScore};
    answer["rallies"] = record.rallies;
    answer["sides"] = {{"player", record.player}, {"opponent", record.opponent}};
    for (const char* kind : {"serve", "receive", "set", "attack", "smash", "dig", "block"}) {
        // Adds both sides, so 5 serves by the player and 4 by the opponent are reported as 9.
        answer["touches"][kind] = record.player[kind] + record.opponent[kind];
    }
    answer["good_presses"] = record.goodPresses;
    answer["good_presses_hit"] = record.goodPressesHit;
    answer["good_shots_in_net"] = record.goodShotsInNet;
    answer["worst_landing"] = record.worstLanding;
    answer["frames_in_flight"] = record.framesInFlight;
    answer["frames_out_of_view"] = record.framesOutOfView;
    answer["game_seconds"] = record.gameSeconds;
    answer["cpu_seconds"] = record.cpuSeconds;
}

void Match(Driver& driver, Arguments& arguments, Answer& answer) {
    const bool onlyStart = !arguments.IsEmpty() && arguments.Choice<int>({"start"}) == 0;
    arguments.Finish();
    StartMatch(driver);
    if (onlyStart) return;
    const MatchRecord record = FinishMatch(driver);
    // Tested before Describe, so a broken simulation fails the command instead of filling the
    // answer with meaningless numbers.
    if (!record.stayedFinite) throw Failure("the ball or a player left finite space");
    Describe(record, answer);
}

}  // namespace

void AddMatchCommands(CommandTable& table) {
    table.Add("bot", [&seat = table.botSeat](Driver&, Arguments& arguments, Answer&) {
        const auto holder = arguments.Choice<Holder>({"idle", "novice", "average", "expert", "off"});
        arguments.Finish();
        // Off passes an empty option instead of a skill; Idle is still a skill and takes the seat.
        seat.Seat(holder == Holder::Off ? std::nullopt : std::optional(static_cast<Skill>(holder)));
    });
    table.Add("match", Match);
}

}  // namespace playtest
