/*
 * Feels for the ground with rays cast down the body's own up axis, first from above its middle and
 * then, if asked, from four sides.
 */
#include "kit/character/character_body.h"

#include "engine/physics/body.h"
#include "engine/render/debug_lines.h"

namespace VARNOKGameKit {

void CharacterBody::OnCreate() {
    CharacterComponent::OnCreate();
    rb = Self().Get<Body>();
}

bool CharacterBody::GroundCheck(float checkDistance, CastHit& hit) const {
    // Starting one unit up, the default distance of 1.1 reaches 0.1 below the feet.
    if (FindsGroundFrom(Self().ToWorld(kUp), checkDistance, hit)) return true;
    if (!groundCheckMultipleCheck) return false;
    for (const Vec3& side : {-kRight, kRight, kForward, -kForward}) {
        const Vec3 origin = Self().ToWorld(side * groundCheckSidePermission) + Self().Up();
        if (FindsGroundFrom(origin, checkDistance, hit)) return true;
    }
    return false;
}

bool CharacterBody::FindsGroundFrom(Vec3 origin, float checkDistance, CastHit& hit) const {
    DebugLines::Line(origin, origin - Self().Up() * checkDistance, Color::Hex(0xFF0000));
    const std::optional<CastHit> found = Physics::CastRay(origin, -Self().Up(), checkDistance, _groundMask);
    // On a miss the caller's hit is left as it was, so CurrentGroundHit keeps the last ground
    // found.
    if (found) hit = *found;
    return found.has_value();
}

}  // namespace VARNOKGameKit
