// Props, all in one draw. A vertex's negative u is how many metres the wind moves it, and its negative v
// how much of its colour is light of its own.
#include "include/toon.glsl"

#ifdef VERTEX
uniform float _Spin;  // radians a second, about the object's z axis
uniform float _Bob;   // metres

void main() {
    float c = cos(TIME * _Spin), s = sin(TIME * _Spin);
    mat3 spin = mat3(c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0);
    vec3 world = WorldPosition(spin * a_position);

    vec2 marks = max(-a_uv, 0.0);
    float gust = sin(TIME * 2.3 + dot(world, vec3(1.7, 0.9, 1.3)));
    world += vec3(0.4, 0.8, 0.6) * gust * marks.x;
    world.y += _Bob * sin(TIME * 1.1 + world.x * 0.25 + world.z * 0.4);

    Light(world, WorldNormal(spin * a_normal), vec4(a_color.rgb * (1.0 - marks.y), 1.0));
    v_added.rgb = mix(v_added.rgb, v_added.rgb * 0.35 + a_color.rgb, marks.y);
}
#else
void main() { Emit(Shade(vec4(1.0))); }
#endif
