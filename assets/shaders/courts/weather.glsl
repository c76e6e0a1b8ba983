// Flakes that fall, or sparks that rise, and start again. A vertex's position is its flake's place, and
// its uv how far it lies from there across and up.
#include "include/tinted.glsl"

#ifdef VERTEX
uniform float _Fall;     // metres a second
uniform float _Ceiling;  // metres
uniform float _Tumble;   // radians a second

void main() {
    float seed = a_position.x * 7.1 + a_position.z * 3.3;
    vec3 world = a_position;
    world.y = mod(world.y - TIME * _Fall * (1.0 + 0.3 * sin(seed)), _Ceiling);
    world.x += 0.4 * sin(TIME * 0.9 + seed);
    float size = smoothstep(0.0, 0.15, 1.0 - world.y / _Ceiling);
    float turn = (TIME + seed) * _Tumble;
    world.xy += mat2(cos(turn), sin(turn), -sin(turn * 0.7), cos(turn * 0.7)) * a_uv * size;
    Tint(world);
}
#endif
