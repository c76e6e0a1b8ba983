// Skin and cloth: the vertex colour, dyed, under a decal that shows where the vertex alpha is 1.
#include "include/toon.glsl"

uniform vec4 _Dye;

#ifdef TEXTURED
VARYING vec4 v_under;
#endif

#ifdef VERTEX
void main() {
    // Light wraps further round people than round things, which keeps hard shadow edges off their faces.
    vec3 normal = normalize(WorldNormal(a_normal) + frame.toSun.xyz * 0.22);
    vec4 shading = vec4(vec3(0.95 + 0.07 * a_normal.y), 1.0);
#ifdef TEXTURED
    v_under = a_color * _Dye;
    Light(WorldPosition(a_position), normal, shading);
#else
    // Without a decal the dyed colour is simply the surface's.
    Light(WorldPosition(a_position), normal, vec4(shading.rgb * (a_color * _Dye).rgb, 1.0));
#endif
}
#else
void main() {
#ifdef TEXTURED
    vec4 decal = Surface(v_facing.zw) * v_under.a;
    Emit(Shade(vec4(decal.rgb + v_under.rgb * (1.0 - decal.a), 1.0)));
#else
    Emit(Shade(vec4(1.0)));
#endif
}
#endif
