// Blurs the still shadows, and fades them out before the edge of their mask.
uniform float _Texel;

#include "include/whole_target.glsl"

#ifdef FRAGMENT
void main() {
    vec2 reach = vec2(0.75, 0.25) * _Texel;
    vec2 across = vec2(-reach.y, reach.x);
    float sum = Surface(v_uv).r + Surface(v_uv + reach).r + Surface(v_uv - reach).r + Surface(v_uv + across).r +
                Surface(v_uv - across).r;
    vec2 inside = smoothstep(0.005, 0.04, min(v_uv, 1.0 - v_uv));
    o_color = vec4(sum / 5.0 * inside.x * inside.y);
}
#endif
