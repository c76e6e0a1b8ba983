/*
 * Builds a tube of rings along a list of cross-sections. Build first has Smoothed insert sections
 * between the given ones, then has RingOf lay out each one square to the axis or path, and adds
 * domes at the ends where asked. Rings are appended in path order, with the opening dome first,
 * because the surface joins consecutive rings.
 */
#include "content/characters/sculpt/sweep.h"

#include "engine/core/math.h"

namespace {

using Section = Sweep::Section;

template <class T>
T CatmullRom(const T& before, const T& from, const T& to, const T& after, float t) {
    // The curve passes through from at t = 0 and to at t = 1; the outer two values only shape its
    // slope.
    return from +
           0.5f * t *
               (to - before +
                t * (2.0f * before - 5.0f * from + 4.0f * to - after + t * (3.0f * (from - to) + after - before)));
}

std::vector<Section> Smoothed(const std::vector<Section>& sections, int steps) {
    std::vector<Section> smooth;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        // At either end the missing neighbour is replaced by the end section itself.
        const Section& before = sections[i > 0 ? i - 1 : 0];
        const Section& from = sections[i];
        const Section& to = sections[i + 1];
        const Section& after = sections[std::min(i + 2, sections.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The curve can overshoot, so radii are held at zero or more. Radii of 1, 0, 0, 0
            // would give -0.0625 halfway between the middle two.
            smooth.push_back({CatmullRom(before.centre, from.centre, to.centre, after.centre, t),
                              glm::max(CatmullRom(before.radii, from.radii, to.radii, after.radii, t), 0.0f),
                              Lerp(from.front, to.front, t), BoneMix::Between(from.bones, to.bones, t)});
        }
    }
    // Each span leaves out its far end, so the last section is added here: 3 sections at 4 steps
    // give 2 * 4 + 1 = 9. At least one section is required.
    smooth.push_back(sections.back());
    return smooth;
}

Surface::Ring RingOf(const Sweep& sweep, const Section& section, const Vec3& along) {
    const Quat frame = LookRotation(along, section.front);
    const auto bulge = [&](float value) {
        // The power is taken of the size alone and the sign put back, as the exponent may be
        // fractional. At squareness 4 the exponent is 0.5, which moves 0.707 out to 0.841.
        return std::copysign(std::pow(std::abs(value), 2.0f / sweep.squareness), value);
    };
    Surface::Ring ring{{}, section.bones};
    for (int point = 0; point < sweep.sides; ++point) {
        const float angle = glm::radians(Surface::AngleOf(point, sweep.sides));
        const Vec2 offset = Vec2(-bulge(std::sin(angle)), bulge(std::cos(angle))) * section.radii;
        ring.points.push_back(section.centre + frame * Vec3(offset, 0.0f));
    }
    return ring;
}

// One ring of the dome over an end, at this angle from the end's own ring; negative before the first section.
Surface::Ring DomeRing(const Sweep& sweep, Section section, const Vec3& along, float degrees) {
    // The smaller radius sets the dome's height, so a flat section gets a shallow cap.
    section.centre += along * std::min(section.radii.x, section.radii.y) * std::sin(glm::radians(degrees));
    section.radii *= std::cos(glm::radians(degrees));
    return RingOf(sweep, section, along);
}

}  // namespace

Surface Sweep::Build() const {
    const std::vector<Section> path = Smoothed(sections, steps);
    const auto along = [&](size_t i) {
        // Without an axis the direction runs from the previous section to the next, or along the
        // one adjoining span at an end.
        return axis.value_or(
            Normalized(path[std::min(i + 1, path.size() - 1)].centre - path[i > 0 ? i - 1 : 0].centre));
    };
    Surface surface;
    const int domeRings = std::max(2, sides / 4);
    const auto addDome = [&](size_t end, int firstRing) {
        // An end that already shrinks to a point needs no dome.
        if (!rounded || path[end].radii == Vec2()) return;
        for (int ring = firstRing; ring < firstRing + domeRings; ++ring) {
            surface.rings.push_back(DomeRing(*this, path[end], along(end), 90.0f * ring / domeRings));
        }
    };
    // With 8 sides a dome has 2 rings, here at -90 and -45 degrees and at the far end at 45 and
    // 90. Angle 0 is left out, being the end section's own ring.
    addDome(0, -domeRings);
    for (size_t i = 0; i < path.size(); ++i) surface.rings.push_back(RingOf(*this, path[i], along(i)));
    if (!openEnd) addDome(path.size() - 1, 1);
    return surface;
}
