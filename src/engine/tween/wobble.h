#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// An offset that swings through a list of points and ends at zero.
class Wobble {
public:
    static Wobble Punch(const Vec3& punch, float seconds, PunchStyle style);
    // Draws from the decoration stream.
    static Wobble Shake(const Vec3& strength, float seconds, ShakeStyle style);

    Vec3 OffsetAt(float progress) const;

private:
    struct Swing {
        float endsAt;
        Vec3 offset;
    };

    Wobble(const std::vector<Vec3>& offsets, bool slowsDown);

    std::vector<Swing> swings_;
};

}  // namespace engine
