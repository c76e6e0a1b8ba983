#include "include/flatten.glsl"

VARYING vec3 v_uvAndHeight;

#ifdef VERTEX
void main() {
    v_uvAndHeight = vec3(a_uv, WorldPosition(a_position).y - frame.shadowArea.w);
    gl_Position = vec4(StillShadowUv(Flattened()) * 2.0 - 1.0, 0.0, 1.0);
}
#else
// What lies on the ground or below it shades nothing.
const float kLowest = 0.03;

void main() { o_color = vec4(Surface(v_uvAndHeight.xy).a * step(kLowest, v_uvAndHeight.z)); }
#endif
