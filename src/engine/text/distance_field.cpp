/*
 * Turns a greyscale shape into a field of signed distances at half its size. Two EdgeDistances
 * grids are filled from the coverage, one measuring the way to ink and the other the way to paper,
 * and each is then spread along columns and rows. SignedDistances joins them into one signed value
 * a pixel, and HalfSizeDistanceField averages those in blocks of two by two and maps them to
 * bytes.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Marks a cell that has no covered pixel yet. It also lies below, when negated, any point where
// two parabolas meet.
constexpr float kFar = 1e12f;

// Distances to the edge of one side of a shape, by Felzenszwalb and Huttenlocher's envelope of parabolas.
class EdgeDistances {
public:
    // Every pixel starts wholly inside that side, or else wholly outside it.
    EdgeDistances(int width, int height, bool inside)
        : width_(width), height_(height), cells_(width * height, CellOf(inside ? 1.0f : 0.0f)) {}

    void Cover(int x, int y, float fraction) { cells_[y * width_ + x] = CellOf(fraction); }

    // The squared distance splits into a vertical and a horizontal part, so one pass each way is
    // enough. The second pass builds on the results of the first, and both need every Cover call
    // to be done.
    void Spread() {
        for (int x = 0; x < width_; ++x) SpreadAlong(&cells_[x], width_, height_);
        for (int y = 0; y < height_; ++y) SpreadAlong(&cells_[y * width_], 1, width_);
    }

    // Positive outside. Inside, it stops at half a pixel.
    float At(int x, int y) const {
        const Cell& cell = cells_[y * width_ + x];
        return std::sqrt(cell.squared) + cell.toEdge;
    }

private:
    // The way to the nearest pixel that is covered at all, and on from that pixel's centre to the edge.
    struct Cell {
        // `squared` is measured between pixel centres. `toEdge` travels with it unchanged, as a
        // property of the pixel that was reached.
        float squared, toEdge;
    };

    struct Parabola {
        float centre;
        Cell cell;
        float lowestFrom = -kFar;

        float At(float x) const { return cell.squared + (x - centre) * (x - centre); }
        // Where the two curves are equally high. With both `squared` at 0 and centres 6 and 2 this
        // is (36 - 4) / 8 = 4, halfway. The centres must differ.
        float Meets(const Parabola& other) const { return (At(0) - other.At(0)) / (2 * (centre - other.centre)); }
    };

    // Full cover gives {0, -0.5}, since the edge lies half a pixel back from the centre; a quarter
    // gives {0, 0.25}; none gives {kFar, 0.5}.
    static Cell CellOf(float covered) { return {covered > 0 ? 0.0f : kFar, 0.5f - covered}; }

    // Parabolas must come in order of rising centre. A previous one is dropped when the new one
    // undercuts it no later than where it began to be lowest, as it then is lowest nowhere.
    void AddToEnvelope(Parabola next) {
        for (; !envelope_.empty(); envelope_.pop_back()) {
            next.lowestFrom = next.Meets(envelope_.back());
            if (next.lowestFrom > envelope_.back().lowestFrom) break;
        }
        envelope_.push_back(next);
    }

    void SpreadAlong(Cell* line, int stride, int length) {
        envelope_.clear();
        for (int i = 0; i < length; ++i) {
            if (line[i * stride].squared < kFar) AddToEnvelope({float(i), line[i * stride]});
        }
        // A line without any covered pixel stays at kFar; the pass along the rows then skips those
        // cells.
        if (envelope_.empty()) return;
        std::size_t lowest = 0;
        for (int i = 0; i < length; ++i) {
            while (lowest + 1 < envelope_.size() && envelope_[lowest + 1].lowestFrom < float(i)) ++lowest;
            // The envelope holds copies of the cells, so the line can be overwritten in place.
            line[i * stride] = {envelope_[lowest].At(float(i)), envelope_[lowest].cell.toEdge};
        }
    }

    int width_, height_;
    std::vector<Cell> cells_;
    std::vector<Parabola> envelope_;
};

// Distances to a shape's edge in its own pixels, positive inside.
class SignedDistances {
public:
    SignedDistances(const GreyImage& coverage, int width, int height, int margin)
        : toInk_(width, height, false), toPaper_(width, height, true) {
        for (int y = 0; y < coverage.height; ++y) {
            for (int x = 0; x < coverage.width; ++x) {
                const float ink = coverage.pixels[y * coverage.width + x] / 255.0f;
                toInk_.Cover(x + margin, y + margin, ink);
                toPaper_.Cover(x + margin, y + margin, 1.0f - ink);
            }
        }
        toInk_.Spread();
        toPaper_.Spread();
    }

    // A pixel with a quarter of ink is 0.25 from the ink side and gives -0.25; one with three
    // quarters gives 0.25 from the paper side. Deep inside, toInk_ stops at -0.5, so the depth has
    // to come from toPaper_.
    float At(int x, int y) const { return toInk_.At(x, y) > 0 ? -toInk_.At(x, y) : toPaper_.At(x, y); }

private:
    EdgeDistances toInk_, toPaper_;
};

}  // namespace

GreyImage HalfSizeDistanceField(const GreyImage& coverage, int spread) {
    // Halves are rounded up so that an odd last column is kept: a width of 9 with a spread of 2
    // gives 5 + 4 = 9, and the full-size grid is 18 wide.
    GreyImage field{(coverage.width + 1) / 2 + 2 * spread, (coverage.height + 1) / 2 + 2 * spread, {}};
    const SignedDistances distances(coverage, 2 * field.width, 2 * field.height, 2 * spread);
    field.pixels.reserve(field.width * field.height);
    for (int y = 0; y < 2 * field.height; y += 2) {
        for (int x = 0; x < 2 * field.width; x += 2) {
            const float mean =
                (distances.At(x, y) + distances.At(x + 1, y) + distances.At(x, y + 1) + distances.At(x + 1, y + 1)) / 4;
            // `mean` is in source pixels, two to a pixel of the result, so 2 * spread of them make
            // the step from 0.5 to 1. With a spread of 14, a mean of 14 gives 0.5 + 14 / 56 =
            // 0.75.
            const float level = std::clamp(0.5f + mean / float(4 * spread), 0.0f, 1.0f);
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround(level * 255)));
        }
    }
    return field;
}

}  // namespace engine
