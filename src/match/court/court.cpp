#include "match/court/court.h"

#include "engine/physics/collider.h"

namespace Volley {

bool Court::IsInOppositeCourtSide(Side side, Vec3 position) const {
    return side == Side::Top ? position.z < 0.0f : position.z > 0.0f;
}

bool Court::IsInCourtBounds(Vec3 position, float margin) const {
    return std::abs(position.x) < HalfSize().x + margin && std::abs(position.z) < HalfSize().y + margin;
}

void Court::EnableNet(bool enable) { _netCollider->SetEnabled(enable); }

}  // namespace Volley
