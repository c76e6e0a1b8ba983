// Skin and cloth: the vertex colour, dyed, under a decal that shows where the vertex alpha is 1.
#include "include/toon.glsl"

uniform vec4 _Dye;

VARYING vec2 v_uv;
VARYING vec4 v_under;

#ifdef VERTEX
void main() {
    v_uv = a_uv;
    v_under = a_color * _Dye;
    // Light wraps further round people than round things, which keeps hard shadow edges off their faces.
    Light(WorldPosition(a_position), normalize(WorldNormal(a_normal) + frame.toSun.xyz * 0.22), vec4(vec3(0.95 + 0.07 * a_normal.y), 1.0));
}
#else
void main() {
#ifdef TEXTURED
    vec4 decal = Surface(v_uv) * v_under.a;
#else
    vec4 decal = vec4(0.0);
#endif
    Emit(Shade(vec4(decal.rgb + v_under.rgb * (1.0 - decal.a), 1.0)));
}
#endif
