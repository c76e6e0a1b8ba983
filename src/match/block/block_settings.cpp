/*
 * Loads the block's tuning values and turns a player's stats into chances, window lengths and
 * speeds. Most of the curves share one step: Progress places a stat between two bounds, and the
 * result drives a blend or a random draw. Read checks the two values that serve as divisors.
 */
#include "match/block/block_settings.h"

#include "engine/core/data_node.h"

namespace Volley {
namespace {

float Progress(int from, int to, int stat) {
    return InverseLerp(static_cast<float>(from), static_cast<float>(to), static_cast<float>(stat));
}

}  // namespace

BlockSettings BlockSettings::Read(const DataNode& node) {
    BlockSettings settings;
    node.Read("height", settings._height);
    node.Read("distanceFromNet", settings._distanceFromNet);
    node.Read("opponentDistanceFromNet", settings._opponentDistanceFromNet);
    node.Read("maxDistanceFromNetToAttemptBlock", settings._maxDistanceFromNetToAttemptBlock);
    node.Read("minimumGapStatWithPower", settings._minimumGapStatWithPower);
    node.Read("maximumGapStatWithPower", settings._maximumGapStatWithPower);
    node.Read("blockCap", settings._blockCap);
    node.Read("cappedBlockWindowModifier", settings._cappedBlockWindowModifier);
    node.Read("blockSpikeStatThreshold", settings._blockSpikeStatThreshold);
    node.Read("blockSpikeMinSpeed", settings._blockSpikeMinSpeed);
    node.Read("blockSpikeMaxSpeed", settings._blockSpikeMaxSpeed);
    node.Read("minZDistance", settings._minZDistance);
    node.Read("maxZDistance", settings._maxZDistance);
    node.Read("maxXDistance", settings._maxXDistance);
    node.Read("maxTotalDistance", settings._maxTotalDistance);
    node.Read("deflectAddedHeight", settings._deflectAddedHeight);
    node.Read("deflectZRange", settings._deflectZRange);
    node.Read("deflectXMaxDistance", settings._deflectXMaxDistance);
    node.Read("maxSideReach", settings._maxSideReach);
    node.Read("maxDetectionOffset", settings._maxDetectionOffset);
    // GetFullBlockChance divides by the difference of these two, so it has to be positive.
    if (settings._maximumGapStatWithPower <= settings._minimumGapStatWithPower) {
        node.Fail("maximumGapStatWithPower must exceed minimumGapStatWithPower");
    }
    // Block::OnFrame divides the ball's sideways distance by this reach.
    if (settings._maxSideReach <= 0.0f) node.Fail("maxSideReach must be positive");
    return settings;
}

// With the defaults, a gap of 5 or less gives 1, a gap of 15 gives 1 - 10 / 20 = 0.5, and a gap of
// 25 gives 0.
float BlockSettings::GetFullBlockChance(int statGap) const {
    const int excess = std::max(0, statGap - _minimumGapStatWithPower);
    return 1.0f - static_cast<float>(excess) / static_cast<float>(_maximumGapStatWithPower - _minimumGapStatWithPower);
}

// Half the cap gives half the bonus: a stat of 25 out of 50 makes the window 1.25 times as long.
float BlockSettings::GetBlockWindowModifier(int blockStat) const {
    return Lerp(1.0f, _cappedBlockWindowModifier, Progress(0, _blockCap, blockStat));
}

bool BlockSettings::IsDeflectAimedTowardsPartner(int blockStat) const {
    return Random::Game().Chance(Progress(0, _blockCap, blockStat));
}

// Progress starts at the spike threshold, not at 0: with the defaults, a stat of 29 is 14 / 35 =
// 0.4 of the way, so 14.2.
float BlockSettings::GetBlockSpikePower(int blockStat) const {
    return Lerp(_blockSpikeMinSpeed, _blockSpikeMaxSpeed, Progress(_blockSpikeStatThreshold, _blockCap, blockStat));
}

}  // namespace Volley
