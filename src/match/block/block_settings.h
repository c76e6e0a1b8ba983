#pragma once

#include "kit/prelude.h"

namespace engine {
class DataNode;
}

namespace Volley {

struct BlockSettings {
    float _height = 1.5f;  // of the feet at the top of the jump
    float _distanceFromNet = 1.5f;
    float _opponentDistanceFromNet = 4.0f;  // an attack from farther back is not worth a block
    float _maxDistanceFromNetToAttemptBlock = 2.0f;

    // The attacker's Power minus the blocker's Blocking: always a full block up to the first, never from the second.
    int _minimumGapStatWithPower = 5;
    int _maximumGapStatWithPower = 25;
    int _blockCap = 50;
    float _cappedBlockWindowModifier = 1.5f;
    int _blockSpikeStatThreshold = 15;  // from this Blocking on, a full block is a straight spike
    float _blockSpikeMinSpeed = 13.0f;
    float _blockSpikeMaxSpeed = 16.0f;

    // Where a full block sends the ball.
    float _minZDistance = 0.4f;
    float _maxZDistance = 4.0f;
    float _maxXDistance = 4.0f;
    float _maxTotalDistance = 4.0f;

    float _deflectAddedHeight = 1.5f;
    Vec2 _deflectZRange{2.0f, 5.0f};
    float _deflectXMaxDistance = 3.0f;

    float _maxSideReach = 1.5f;  // a ball this far to the side gets the full lean
    float _maxDetectionOffset = 0.5f;

    static BlockSettings Read(const DataNode& node);

    float Height() const { return _height; }
    float DistanceFromNet() const { return _distanceFromNet; }
    float OpponentDistanceFromNet() const { return _opponentDistanceFromNet; }
    int BlockSpikeStatThreshold() const { return _blockSpikeStatThreshold; }
    float DeflectAddedHeight() const { return _deflectAddedHeight; }

    float GetFullBlockChance(int statGap) const;  // negative beyond the maximum gap
    float GetBlockWindowModifier(int blockStat) const;
    bool IsDeflectAimedTowardsPartner(int blockStat) const;  // a random draw
    float GetBlockSpikePower(int blockStat) const;
};

}  // namespace Volley
