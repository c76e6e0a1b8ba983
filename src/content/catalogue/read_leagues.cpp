/*
 * Reads the difficulties, the leagues, the league sets and the matchmaking settings into the
 * catalogue. Difficulties come first, because league sets and matchmaking refer to them by name,
 * and Named turns a name into a shared pointer to the settings. The difficulty list itself is
 * local to ReadLeagues; the settings in use outlive it through those pointers. The number of
 * leagues is fixed by LeaguesConfiguration, and the league list and the difficulties of each set
 * are both checked against it.
 */
#include "app/config/remote_records.h"
#include "content/catalogue/catalogue_reading.h"

namespace CatalogueReading {
namespace {

using Difficulties = std::vector<std::shared_ptr<const DifficultySettings>>;

constexpr size_t kLeagueCount = LeaguesConfiguration::kLeagueCount;

void ReadDefence(const DataNode& node, DifficultySettings& settings) {
    settings._receiveChance = node["_receiveChance"].As<Vec2>();
    settings._passChance = node["_passChance"].As<Vec2>();
    settings._chanceDecayPerTurn = ReadShare(node["_chanceDecayPerTurn"]);
    settings.catchPlayerOob = node["catchPlayerOob"].As<bool>();
    settings._fastSpikeCatchProbability = ReadShare(node["_fastSpikeCatchProbability"]);
    settings.perfectServiceCatchChance = ReadShare(node["perfectServiceCatchChance"]);
    settings.successfulSpikeBonus = ReadShare(node["successfulSpikeBonus"]);
    settings.distanceBonusRange = node["distanceBonusRange"].As<Vec2>();
    settings.distanceRange = node["distanceRange"].As<Vec2>();
}

void ReadAttack(const DataNode& node, DifficultySettings& settings) {
    settings._canSpike = node["_canSpike"].As<bool>();
    settings.maxOobShots = ReadCount(node["maxOobShots"]);
    settings.oobChance = ReadShare(node["oobChance"]);
    settings.courtXRange = ReadShare(node["courtXRange"]);
    settings.courtZRange = ReadShare(node["courtZRange"]);
    settings.cornerAimProbability = ReadShare(node["cornerAimProbability"]);
    settings.earlyAttackProbability = ReadShare(node["earlyAttackProbability"]);
    settings.earlyAttackProbabilityExhaustedBonus = ReadShare(node["earlyAttackProbabilityExhaustedBonus"]);
}

void ReadTiming(const DataNode& node, DifficultySettings& settings) {
    settings.receiveGoodTimingProbability = ReadShare(node["receiveGoodTimingProbability"]);
    settings.passGoodTimingProbability = ReadShare(node["passGoodTimingProbability"]);
    settings.smashGoodTimingProbability = ReadShare(node["smashGoodTimingProbability"]);
    settings.perfectServiceProbability = ReadShare(node["perfectServiceProbability"]);
    settings.goodServiceProbability = ReadShare(node["goodServiceProbability"]);
    settings.randomLongWaitProbability = ReadShare(node["randomLongWaitProbability"]);
}

void ReadBlocking(const DataNode& node, DifficultySettings& settings) {
    settings.successfulBlockCatchProbability = ReadShare(node["successfulBlockCatchProbability"]);
    settings.successfulBlockCatchTimingProbability = ReadShare(node["successfulBlockCatchTimingProbability"]);
    settings.blockAttemptProbability = ReadShare(node["blockAttemptProbability"]);
    settings.additionalProbabilityIfBackPlayerExhausted = ReadShare(node["additionalProbabilityIfBackPlayerExhausted"]);
    settings.earlyBlockAttemptProbability = ReadShare(node["earlyBlockAttemptProbability"]);
    settings.maxBlockAttemptPerMatch = ReadCount(node["maxBlockAttemptPerMatch"]);
    settings.maxOpponentDistanceFromNetToBlock = node["maxOpponentDistanceFromNetToBlock"].As<float>();
}

void ReadStatLimits(const DataNode& node, DifficultySettings& settings) {
    const auto range = node["statsRange"].Items(2);
    settings.statsRange.x = ReadCount(range[0]);
    // The first value is the lower bound for the second, so x must be read before y: [20, 35] is
    // accepted, [20, 15] is not, and [20, 20] gives a single value.
    settings.statsRange.y = ReadCount(range[1], settings.statsRange.x);
    settings.statCap = ReadCount(node["statCap"], 1);
}

Difficulties ReadDifficulties(const DataNode& list) {
    Difficulties difficulties;
    for (const DataNode& node : list.Items()) {
        const auto settings = std::make_shared<DifficultySettings>();
        // The list holds only the entries read so far, so the second of two equal names is the one
        // refused.
        settings->name = ReadNewName(node["name"], difficulties, &DifficultySettings::name);
        // The readers have the same signature so that they can stand in one list of function
        // pointers; a new group of settings needs only another such function here. Each fills
        // different fields, so their order does not matter.
        for (const auto read : {ReadDefence, ReadAttack, ReadTiming, ReadBlocking, ReadStatLimits})
            read(node, *settings);
        difficulties.push_back(settings);
    }
    return difficulties;
}

// Every use of a name leads to the same object, so leagues and sets that repeat a difficulty share
// its settings.
std::shared_ptr<const DifficultySettings> Named(const DataNode& name, const Difficulties& difficulties) {
    return ReadReference(name, difficulties, &DifficultySettings::name, "difficulty");
}

LeagueInfo ReadLeague(const DataNode& node) {
    LeagueInfo league;
    league.leagueName = node["leagueName"].As<std::string>();
    league.leagueIcon = ReadIcon(node["leagueIcon"]);
    league.leagueBG = ReadIcon(node["leagueBG"]);
    // The minimum of 1 rules out scene index 0.
    league.levelSceneIndex = ReadCount(node["levelSceneIndex"], 1);
    league.winStreak = ReadCount(node["winStreak"], 1);
    // Read on the same scale as the chances in this file, despite the "Percent" in its name.
    league.trophyLossPercent = ReadShare(node["trophyLossPercent"]);
    return league;
}

LeaguesValues ReadLeagueSet(const DataNode& node, const Difficulties& difficulties) {
    LeaguesValues set;
    // The set keeps the order of the file, with one entry for each league. A name may appear more
    // than once, for leagues that play alike.
    for (const DataNode& name : node["difficulties"].Items(kLeagueCount))
        set.difficulties.push_back(Named(name, difficulties));
    return set;
}

std::string ReadUsernames(const Files& files) {
    constexpr std::string_view kFile = "usernames.txt";
    std::string names = files.Text(kFile);
    // all_of is true for an empty range, so an empty file is refused just like one of blank lines.
    // The parameter is unsigned char because std::isspace is undefined for negative values other
    // than EOF, which a plain char could hold for letters beyond ASCII.
    if (std::ranges::all_of(names, [](unsigned char letter) { return std::isspace(letter) != 0; })) {
        throw DataError(Files::NameOf(kFile) + ": must have a name on one line at least");
    }
    return names;
}

Catalogue::Matchmaking ReadMatchmaking(const Files& files, const Difficulties& difficulties) {
    const DataNode node = files.Json("matchmaking.json");
    Catalogue::Matchmaking matchmaking;
    // Resolved against the whole list, so it may be a difficulty that no league set uses.
    matchmaking.baseDifficulty = Named(node["baseDifficulty"], difficulties);
    matchmaking.maxEloDifferencePerLevel = ReadTable(node["maxEloDifferencePerLevel"], 1);
    matchmaking.duration = node["matchmakingDuration"].As<float>();
    matchmaking.coachIcon = ReadIcon(node["coachIcon"]);
    matchmaking.randomTimes = node["randomTimes"].As<Vec2>();
    matchmaking.randomDistribution = Curve::Read(node["randomDistribution"]);
    matchmaking.usernames = ReadUsernames(files);
    return matchmaking;
}

}  // namespace

void ReadLeagues(const Files& files, Catalogue& catalogue) {
    const Difficulties difficulties = ReadDifficulties(files.Json("difficulties.json")["difficulties"]);
    const DataNode file = files.Json("leagues.json");
    for (const DataNode& league : file["leagues"].Items()) catalogue.leagues.push_back(ReadLeague(league));
    // Counted after reading, so the check assumes that catalogue.leagues was empty at the start.
    // The same count bounds the league numbers that offers.json may use.
    if (catalogue.leagues.size() != kLeagueCount) {
        file["leagues"].Fail(fmt::format("must have {} entries, as the remote tables do", kLeagueCount));
    }
    for (const DataNode& set : file["configs"].Items(1))
        catalogue.leagueSets.push_back(ReadLeagueSet(set, difficulties));
    catalogue.matchmaking = ReadMatchmaking(files, difficulties);
}

}  // namespace CatalogueReading
