/*
 * Tells from the court's size alone which half a point is on and whether it lies within the lines,
 * switches the net's collider, and outlines the field each frame.
 */
#include "match/court/court.h"

#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"

namespace Volley {

bool Court::IsInOppositeCourtSide(Side side, Vec3 position) const {
    // Any side but Top, None included, counts as the bottom one, which plays at negative z.
    return side == Side::Top ? position.z < 0.0f : position.z > 0.0f;
}

bool Court::IsInCourtBounds(Vec3 position, float margin) const {
    return std::abs(position.x) < HalfSize().x + margin && std::abs(position.z) < HalfSize().y + margin;
}

void Court::EnableNet(bool enable) { _netCollider->SetEnabled(enable); }

void Court::OnFrame() {
    constexpr Color kRed = Color::Hex(0xFF0000);
    DebugLines::Box(Self().Position(), {_size.x, 0.0f, _size.y}, kRed);
    DebugLines::Line({-HalfSize().x, _netHeight, 0.0f}, {HalfSize().x, _netHeight, 0.0f}, kRed);
}

}  // namespace Volley
