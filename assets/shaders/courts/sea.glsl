// Open water: the vertex colours, drifting wavelets from the texture, and a glittering path toward the sky's glow.
#include "include/air.glsl"

uniform vec3 _Crest;

VARYING vec4 v_color;  // a: how clearly wavelets show
VARYING vec4 v_uvAndBearing;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition(a_position);
    Project(world);
    vec4 haze = Haze(world) * 0.55;
    v_color = vec4(a_color.rgb * (1.0 - haze.a) + haze.rgb, 1.0 - 2.0 * haze.a);
    v_uvAndBearing = vec4(world.xz / vec2(30.0, 44.0) + vec2(0.004, 0.011) * TIME, world.xz - EYE.xz);
}
#else
void main() {
    vec2 uv = v_uvAndBearing.xy;
    uv.x += 0.006 * sin(uv.y * 50.0 + TIME * 1.3);
    float crest = Surface(uv).r;
    float path = smoothstep(0.994, 1.0, dot(normalize(v_uvAndBearing.zw), normalize(frame.toSkyGlow.xz)));
    vec3 glitter = frame.skyGlow.rgb * path * (0.7 + 2.0 * crest);
    Emit(vec4(v_color.rgb + _Crest * crest * v_color.a + glitter, 1.0));
}
#endif
