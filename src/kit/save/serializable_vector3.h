#pragma once

#include "kit/prelude.h"

// A vector as three named numbers, for records that are stored as text.
struct SerializableVector3 {
    SerializableVector3() = default;
    explicit SerializableVector3(const Vec3& vector) : X(vector.x), Y(vector.y), Z(vector.z) {}

    Vec3 Get() const { return {X, Y, Z}; }

    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};
