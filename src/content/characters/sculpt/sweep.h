#pragma once

#include "content/characters/sculpt/surface.h"

// A limb, a lock of hair, a brim: elliptic cross-sections, joined smoothly.
struct Sweep {
    struct Section {
        Vec3 centre;
        // To the side and to the front.
        Vec2 radii;
        // Roughly where its front faces.
        Vec3 front = kForward;
        BoneMix bones;
    };

    Surface Build() const;

    std::vector<Section> sections;
    // The sections lie square to this, or else to their path.
    std::optional<Vec3> axis;
    int sides = 8;
    // Rings from each section to the next.
    int steps = 1;
    // Above 2 the ellipse fills out toward a rectangle.
    float squareness = 2.0f;
    // Closes both ends with a dome.
    bool rounded = false;
    // Leaves the last end open all the same, like a sleeve.
    bool openEnd = false;
};
