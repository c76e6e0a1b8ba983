/*
 * Blends hashed values at the four grid corners around a point, so equal corners always give equal
 * noise.
 */
#include "content/courts/stage/noise.h"

namespace {

float AtCorner(glm::ivec2 corner, glm::ivec2 period) {
    // The second modulo brings negative corners into range: with period 5, corner -1 becomes -1 +
    // 5 = 4.
    const glm::uvec2 wrapped = (corner % period + period) % period;
    uint32_t hash = wrapped.x * 0x9E3779B1u ^ wrapped.y * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return static_cast<float>((hash ^ hash >> 13) & 0xFFFF) / 0xFFFF;
}

}  // namespace

float Noise(Vec2 point, glm::ivec2 period) {
    const glm::ivec2 cell = glm::floor(point);
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto row = [&](int y) {
        return glm::mix(AtCorner(cell + glm::ivec2(0, y), period), AtCorner(cell + glm::ivec2(1, y), period), t.x);
    };
    return glm::mix(row(0), row(1), t.y);
}
