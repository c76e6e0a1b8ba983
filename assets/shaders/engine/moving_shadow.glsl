// Multiplies the ground, except where still scenery has shaded it already.
#include "include/flatten.glsl"

VARYING vec2 v_shadowUv;

#ifdef VERTEX
// Clears tape lines and whatever else lies flat on the ground.
const float kLift = 0.025;

void main() {
    vec3 ground = Flattened();
    v_shadowUv = StillShadowUv(ground);
    Project(ground + vec3(0.0, kLift, 0.0));
}
#else
void main() { o_color = vec4(mix(frame.groundShadow.rgb, vec3(1.0), 0.7 * StillShadow(v_shadowUv)), 1.0); }
#endif
