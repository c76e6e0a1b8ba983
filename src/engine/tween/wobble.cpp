/*
 * Builds a list of offsets to swing through, each with the progress at which it is reached, and
 * blends between neighbours to answer OffsetAt. Punch alternates along one line, while Shake picks
 * random directions.
 */
#include "engine/tween/wobble.h"

#include "engine/core/random.h"

namespace engine {
namespace {

// The way back to zero is not counted.
int OutwardSwings(int vibrato, float seconds) {
    // Ten swings a second for 0.5 seconds make 5, of which 4 go outward.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds)) - 1;
}

float Remaining(int swing, int swings) { return 1.0f - static_cast<float>(swing) / static_cast<float>(swings + 1); }

}  // namespace

Wobble::Wobble(const std::vector<Vec3>& offsets, bool slowsDown) {
    float time = 0.0f;
    // Runs one past the offsets to add the swing back to zero. With 4 offsets and slowing, the
    // swings last 1 to 5 parts of 15, ending at 1/15, 3/15, 6/15, 10/15 and 1.
    for (size_t i = 0; i <= offsets.size(); ++i) {
        time += slowsDown ? static_cast<float>(i + 1) : 1.0f;
        swings_.push_back({time, i < offsets.size() ? offsets[i] : Vec3()});
    }
    for (Swing& swing : swings_) swing.endsAt /= time;
}

Wobble Wobble::Punch(const Vec3& punch, float seconds, PunchStyle style) {
    std::vector<Vec3> offsets;
    for (int i = 0, swings = OutwardSwings(style.vibrato, seconds); i < swings; ++i) {
        // A punch of 10 with 4 swings and elasticity 0.5 gives 10, -4, 6, -2.
        offsets.push_back(punch * Remaining(i, swings) * (i % 2 == 0 ? 1.0f : -Clamp01(style.elasticity)));
    }
    return {offsets, /*slowsDown=*/true};
}

Wobble Wobble::Shake(const Vec3& strength, float seconds, ShakeStyle style) {
    Random& random = Random::Decor();
    std::vector<Vec3> offsets;
    float angle = random.Range(0.0f, 2.0f * kPi);
    for (int i = 0, swings = OutwardSwings(style.vibrato, seconds); i < swings; ++i) {
        angle += kPi + glm::radians(random.Range(-style.randomness, style.randomness));
        const Vec3 direction(std::cos(angle), std::sin(angle), random.Range(-1.0f, 1.0f));
        offsets.push_back(direction * strength * (style.fadeOut ? Remaining(i, swings) : 1.0f));
    }
    return {offsets, /*slowsDown=*/style.fadeOut};
}

Vec3 Wobble::OffsetAt(float progress) const {
    // Finds the swing still under way; from progress 1 on there is none, and the offset is zero.
    const auto to = std::ranges::upper_bound(swings_, progress, {}, &Swing::endsAt);
    if (to == swings_.end()) return {};
    const Swing from = to == swings_.begin() ? Swing{} : *std::prev(to);
    return Lerp(from.offset, to->offset, Eased(Ease::OutQuad, InverseLerp(from.endsAt, to->endsAt, progress)));
}

}  // namespace engine
