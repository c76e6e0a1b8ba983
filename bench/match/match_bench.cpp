/*
 * Plays whole matches with a bot and reduces their records to counters for judging balance.
 * Matches holds one league and skill fixed, while MatchesInEveryLeague cycles through both under
 * given configuration flags. Both feed a Season, which plays a match per iteration and must have
 * played at least one before it reports.
 */
#include <benchmark/benchmark.h>

#include "playtest/league_start.h"
#include "playtest/match/match_runner.h"

// The long runs: each iteration is a whole match with a seed of its own, and the counters are the figures that the
// tuning in assets/match and the leagues' difficulties are held to.
namespace playtest {
namespace {

class Season {
public:
    void Play(int league, Skill skill, const std::string& flags = {}) {
        // Seeds count up from 0 in each season, so benchmarks that differ in a flag meet the same
        // seeds in the same order.
        RunSettings settings{.engine = {.dataDirectory = {}, .seed = seed_++}};
        settings.remoteConfig = DataNode::Parse(fmt::format(R"({{"GameConfiguration": {{{}}}}})", flags), "flags");
        Driver driver(settings);
        StartAtLeague(driver, league);
        BotSeat seat(driver);
        seat.Seat(skill);
        StartMatch(driver);
        records_.push_back(FinishMatch(driver));
        // Adds the errors logged, plus one if the match left finite space; a total above zero
        // makes the report fail.
        faults_ += driver.ErrorsLogged() + !records_.back().stayedFinite;
    }

    void Report(benchmark::State& state) const {
        std::vector<int> rallies;
        for (const MatchRecord& record : records_)
            rallies.insert(rallies.end(), record.rallies.begin(), record.rallies.end());
        std::ranges::sort(rallies);
        state.counters["won"] = Sum(&MatchRecord::won) / static_cast<double>(records_.size());
        // The upper middle for an even count: of four rallies, the third.
        state.counters["median_rally"] = rallies[rallies.size() / 2];
        // The floor of 1 gives 0 instead of a division by zero when no good press was recorded.
        state.counters["good_presses_hit"] =
            Sum(&MatchRecord::goodPressesHit) / std::max(1.0, Sum(&MatchRecord::goodPresses));
        state.counters["good_shots_in_net"] = Sum(&MatchRecord::goodShotsInNet);
        state.counters["worst_landing"] = std::ranges::max(records_, {}, &MatchRecord::worstLanding).worstLanding;
        // A ratio of totals, so longer matches weigh more than short ones.
        state.counters["x_real_time"] = Sum(&MatchRecord::gameSeconds) / Sum(&MatchRecord::cpuSeconds);
        if (faults_ > 0) state.SkipWithError("an error was logged, or something left finite space");
    }

private:
    template <class T>
    double Sum(T MatchRecord::*field) const {
        double sum = 0.0;
        for (const MatchRecord& record : records_) sum += record.*field;
        return sum;
    }

    std::vector<MatchRecord> records_;
    uint64_t seed_ = 0;
    int faults_ = 0;
};

constexpr int kLeagues = 9;
constexpr int kSkills = 4;

void Matches(benchmark::State& state, int league, Skill skill) {
    Season season;
    for (auto _ : state) season.Play(league, skill);
    season.Report(state);
}

void MatchesInEveryLeague(benchmark::State& state, const char* flags) {
    Season season;
    int match = 0;
    for (auto _ : state) {
        // 9 and 4 share no factor, so 36 matches in a row meet each pair of league and skill once;
        // match 10 is league 1 with skill 2.
        season.Play(match % kLeagues, static_cast<Skill>(match % kSkills), flags);
        ++match;
    }
    season.Report(state);
}

#define BALANCE(league, skill)                                                  \
    BENCHMARK_CAPTURE(Matches, league_##league##_##skill, league, Skill::skill) \
        ->Iterations(100)                                                       \
        ->Unit(benchmark::kMillisecond)
BALANCE(1, Idle);
BALANCE(1, Novice);
BALANCE(1, Average);
BALANCE(8, Average);
BALANCE(8, Expert);

// The flag names the benchmark and, turned into text, its setting: FLIPPED(metaEnabled, false)
// passes "metaEnabled": false. The 36 iterations cover each pairing once.
#define FLIPPED(flag, value)                                                \
    BENCHMARK_CAPTURE(MatchesInEveryLeague, flag, "\"" #flag "\": " #value) \
        ->Iterations(kLeagues* kSkills)                                     \
        ->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(MatchesInEveryLeague, defaults, "")->Iterations(1000)->Unit(benchmark::kMillisecond);
FLIPPED(staminaEnabled, false);
FLIPPED(timingEnabled, false);
FLIPPED(timedServiceEnabled, false);
FLIPPED(blockEnabled, false);
FLIPPED(earlyAttackEnabled, false);
FLIPPED(metaEnabled, false);
FLIPPED(statsAdditionalEffectsEnabled, false);
FLIPPED(improvedAI, false);
FLIPPED(improvedBlock, false);
FLIPPED(consumablesEnabled, true);
FLIPPED(SimulatedOpponentConnection, true);
FLIPPED(PlayerDisconnect, true);

}  // namespace
}  // namespace playtest
