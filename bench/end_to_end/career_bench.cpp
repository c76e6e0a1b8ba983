/*
 * Plays careers from new profiles with a bot in the seat, to check that they advance, survive
 * restarts and keep their books balanced. Careers runs one play function per iteration and turns a
 * Failure into a skipped benchmark. Each play makes a Player seeded from the career's number,
 * whose Sitting holds the running game; a restart replaces the Sitting but keeps the data folder,
 * the clock and the match count.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/core/temporary_folder.h"
#include "playtest/career/career.h"
#include "playtest/career/ledger.h"
#include "playtest/match/match_runner.h"
#include "playtest/profile_access.h"

// Whole careers from an empty data directory. A career that gets stuck, or logs an error, fails its benchmark.
namespace playtest {
namespace {

constexpr int kFirstSteps = 8;  // matches that take a new player through every tutorial
constexpr int kLastLeague = 8;
constexpr double kBootSeconds = 1.0;

// One player, who may quit the game and come back.
class Player {
public:
    Player(uint64_t seed, Skill skill, const std::string& flags = {}) : skill_(skill) {
        settings_.engine.seed = seed;
        // The doubled braces are format escapes: the flags "metaEnabled": false become
        // {"GameConfiguration": {"metaEnabled": false}}.
        settings_.remoteConfig = DataNode::Parse(fmt::format(R"({{"GameConfiguration": {{{}}}}})", flags), "flags");
        sitting_ = std::make_unique<Sitting>(*this);
    }

    int Matches() const { return earlierMatches_ + sitting_->career.Matches(); }
    double Days() const {
        return std::chrono::duration<double, std::chrono::days::period>(WallClock::Now() - kDefaultNow).count();
    }

    // The condition is tested between acts, so an act that runs past the goal is finished, and a
    // goal already met costs none. Errors are looked for at the end, in the current sitting alone.
    template <class Condition>
    void PlayUntil(Condition done) {
        while (!done()) sitting_->career.Act();
        if (sitting_->driver.ErrorsLogged() > 0) throw Failure("an error was logged");
    }
    void PlayTo(int matches) {
        PlayUntil([&] { return Matches() >= matches; });
    }
    void PlayFor(double seconds) {
        PlayUntil([end = Time::RealNow() + seconds] { return Time::RealNow() >= end; });
    }

    // The count and the clock are read while the old sitting still exists. It is then destroyed
    // before the next is built; assigning directly would have two games open on one folder at
    // once.
    void Restart() {
        earlierMatches_ = Matches();
        now_ = WallClock::Now();
        ++settings_.engine.seed;
        sitting_.reset();
        sitting_ = std::make_unique<Sitting>(*this);
    }

private:
    struct Sitting {
        explicit Sitting(const Player& player) : driver(player.settings_, player.now_) {
            seat.Seat(player.skill_);
            driver.Wait(kBootSeconds);
        }

        Driver driver;
        BotSeat seat{driver};
        Career career{driver};
    };

    // Declared before the settings that take its path, and before sitting_, so the game is
    // destroyed while its folder still exists.
    TemporaryFolder folder_;
    RunSettings settings_{.engine = {.dataDirectory = folder_.Path()}};
    Skill skill_;
    Moment now_ = kDefaultNow;
    int earlierMatches_ = 0;
    std::unique_ptr<Sitting> sitting_;
};

// Each iteration is a career, and is given its number.
void Careers(benchmark::State& state, const std::function<void(int)>& play) {
    int number = 0;
    for (auto _ : state) {
        try {
            play(number++);
        } catch (const Failure& failure) {
            return state.SkipWithError(fmt::format("career {}: {}", number - 1, failure.what()).c_str());
        }
    }
}

void FirstSteps(benchmark::State& state, Skill skill, const char* flags) {
    Careers(state, [&](int number) { Player(number, skill, flags).PlayTo(kFirstSteps); });
}

void FirstStepsWithARestart(benchmark::State& state) {
    constexpr double kSecondsBetweenPoints = 6.1;
    Careers(state, [](int number) {
        Player player(number, Skill::Average);
        // Career 0 restarts at once, career 1 after 6.1 seconds and career 99 after 603.9, which
        // spreads the interruptions out.
        player.PlayFor(kSecondsBetweenPoints * number);
        player.Restart();
        // At least one match must follow the restart: with 10 already played the goal is 11, not
        // 8.
        player.PlayTo(std::max(kFirstSteps, player.Matches() + 1));
    });
}

void BooksBalanceAcrossRestarts(benchmark::State& state) {
    Careers(state, [&state](int number) {
        Player player(number, Skill::Average);
        Random chance(number);
        Holdings books = CurrentHoldings();
        while (player.Matches() < 100) {
            Ledger ledger(books);
            player.PlayFor(chance.Range(5.0f, 600.0f));
            player.Restart();
            ledger.BookRestart();
            // The booked sums open the next ledger, so the account runs unbroken from the first
            // holdings to the last restart.
            books = ledger.Expected();
            for (const auto& [name, held] : CurrentHoldings()) {
                if (held == books[name]) continue;
                throw Failure(
                    fmt::format("after match {}: {} {} held, {} booked", player.Matches(), held, name, books[name]));
            }
            ++state.counters["restarts"];
        }
    });
}

void RoadToTheLastLeague(benchmark::State& state) {
    constexpr int kMostMatches = 1000;
    Careers(state, [&state](int number) {
        Player player(number, Skill::Average);
        player.PlayTo(1);
        for (int league = 1; league <= kLastLeague; ++league) {
            // The match limit ends the wait for a league that never comes; the check after it
            // tells which condition stopped play.
            player.PlayUntil([&] { return Profile().lastLeagueNumber >= league || player.Matches() > kMostMatches; });
            if (Profile().lastLeagueNumber < league) throw Failure(fmt::format("league {} is out of reach", league));
            const auto note = [&](const char* unit, double value) {
                benchmark::Counter& mean = state.counters[fmt::format("{}_to_{}", unit, league)];
                // Values add up over the careers, and the flag has the library divide by the
                // iterations: 40 and 60 matches report 50.
                mean = {mean + value, benchmark::Counter::kAvgIterations};
            };
            note("matches", player.Matches());
            note("days", player.Days());
        }
    });
}

void MemoryOfALongSitting(benchmark::State& state) {
    Careers(state, [&state](int number) {
        Player player(number, Skill::Average);
        // The goals are totals within one sitting: the second adds 90 matches to the first 10, so
        // memory that play keeps holding shows as growth.
        for (const int matches : {10, 100, 200}) {
            player.PlayTo(matches);
            const struct mallinfo2 heap = mallinfo2();
            state.counters[fmt::format("heap_mb_after_{}", matches)] =
                static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
        }
    });
}

#define FIRST_STEPS(name, skill, flags, careers) \
    BENCHMARK_CAPTURE(FirstSteps, name, Skill::skill, flags)->Iterations(careers)->Unit(benchmark::kSecond)
// WITHOUT(metaEnabled) registers FirstSteps/without_metaEnabled: three careers of the average
// player with that flag false.
#define WITHOUT(flag) FIRST_STEPS(without_##flag, Average, "\"" #flag "\": false", 3)
FIRST_STEPS(novice, Novice, "", 20);
FIRST_STEPS(average, Average, "", 20);
FIRST_STEPS(expert, Expert, "", 20);
WITHOUT(timingEnabled);
WITHOUT(staminaEnabled);
WITHOUT(blockEnabled);
WITHOUT(timedServiceEnabled);
WITHOUT(preLeagueBotsEnabled);
WITHOUT(metaEnabled);
BENCHMARK(FirstStepsWithARestart)->Iterations(100)->Unit(benchmark::kSecond);
BENCHMARK(BooksBalanceAcrossRestarts)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RoadToTheLastLeague)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryOfALongSitting)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace playtest
