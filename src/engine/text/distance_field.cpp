#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = 1e12f;

// Squared distances to the nearest seed, by Felzenszwalb and Huttenlocher's envelope of parabolas.
class SquaredDistances {
public:
    SquaredDistances(int width, int height, float initial)
        : width_(width), height_(height), cells_(width * height, initial) {}

    void Seed(int x, int y, float squared) { cells_[y * width_ + x] = squared; }
    float DistanceAt(int x, int y) const { return std::sqrt(cells_[y * width_ + x]); }

    void Spread() {
        envelope_.reserve(std::max(width_, height_));
        for (int x = 0; x < width_; ++x) SpreadAlong(&cells_[x], width_, height_);
        for (int y = 0; y < height_; ++y) SpreadAlong(&cells_[y * width_], 1, width_);
    }

private:
    struct Parabola {
        float centre, floor, lowestFrom;

        float At(float x) const { return floor + (x - centre) * (x - centre); }
        float Meets(const Parabola& other) const { return (At(0) - other.At(0)) / (2 * (centre - other.centre)); }
    };

    void AddToEnvelope(Parabola next) {
        for (; !envelope_.empty(); envelope_.pop_back()) {
            next.lowestFrom = next.Meets(envelope_.back());
            if (next.lowestFrom > envelope_.back().lowestFrom) break;
        }
        envelope_.push_back(next);
    }

    void SpreadAlong(float* line, int stride, int length) {
        envelope_.clear();
        for (int i = 0; i < length; ++i) {
            if (line[i * stride] < kFar) AddToEnvelope({float(i), line[i * stride], -kFar});
        }
        if (envelope_.empty()) return;
        std::size_t lowest = 0;
        for (int i = 0; i < length; ++i) {
            while (lowest + 1 < envelope_.size() && envelope_[lowest + 1].lowestFrom < float(i)) ++lowest;
            line[i * stride] = envelope_[lowest].At(float(i));
        }
    }

    int width_, height_;
    std::vector<float> cells_;
    std::vector<Parabola> envelope_;
};

// Distances to a shape's edge in its own pixels, positive inside.
class SignedDistances {
public:
    SignedDistances(const GreyImage& coverage, int width, int height, int margin)
        : toInk_(width, height, kFar), toPaper_(width, height, 0) {
        for (int y = 0; y < coverage.height; ++y) {
            for (int x = 0; x < coverage.width; ++x) {
                Seed(x + margin, y + margin, coverage.pixels[y * coverage.width + x] / 255.0f);
            }
        }
        toInk_.Spread();
        toPaper_.Spread();
    }

    float At(int x, int y) const { return toPaper_.DistanceAt(x, y) - toInk_.DistanceAt(x, y); }

private:
    // A partly covered pixel tells how far its centre is from the edge.
    void Seed(int x, int y, float covered) {
        if (covered == 0) return;
        const float outside = std::max(0.5f - covered, 0.0f);
        const float inside = std::max(covered - 0.5f, 0.0f);
        toInk_.Seed(x, y, outside * outside);
        toPaper_.Seed(x, y, covered == 1 ? kFar : inside * inside);
    }

    SquaredDistances toInk_, toPaper_;
};

}  // namespace

GreyImage HalfSizeDistanceField(const GreyImage& coverage, int spread) {
    GreyImage field{(coverage.width + 1) / 2 + 2 * spread, (coverage.height + 1) / 2 + 2 * spread, {}};
    const SignedDistances distances(coverage, 2 * field.width, 2 * field.height, 2 * spread);
    field.pixels.reserve(field.width * field.height);
    for (int y = 0; y < 2 * field.height; y += 2) {
        for (int x = 0; x < 2 * field.width; x += 2) {
            const float mean =
                (distances.At(x, y) + distances.At(x + 1, y) + distances.At(x, y + 1) + distances.At(x + 1, y + 1)) / 4;
            const float level = std::clamp(0.5f + mean / float(4 * spread), 0.0f, 1.0f);
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround(level * 255)));
        }
    }
    return field;
}

}  // namespace engine
