#pragma once

// Scene indices run from 1 to this.
inline constexpr int kCourtCount = 8;

struct CourtSetting {
    // Whether landings and footsteps throw up sand.
    bool isSand = true;
};

// Adds the look of a court to the scene being built: light, ground, tape, net, posts, stands and backdrop.
// It adds no colliders and no cameras. An index that names no court is an error, and gets the first.
CourtSetting DressCourt(int sceneIndex);
