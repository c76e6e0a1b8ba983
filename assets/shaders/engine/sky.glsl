#include "include/air.glsl"

VARYING vec3 v_direction;

#ifdef VERTEX
void main() {
    v_direction = a_position;
    gl_Position = (frame.worldToClip * vec4(a_position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}
#else
void main() {
    vec3 direction = normalize(v_direction);
    float low = 1.0 - clamp(direction.y * frame.zenith.w, 0.0, 1.0);
    o_color = vec4(mix(frame.zenith.rgb, HorizonColor(direction), low * low), 1.0);
}
#endif
