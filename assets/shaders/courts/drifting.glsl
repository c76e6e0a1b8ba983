// Clouds, birds and searchlights, which wander to and fro; the higher a vertex, the farther.
#include "include/tinted.glsl"

#ifdef VERTEX
uniform float _Wander;  // metres for each metre of height
uniform float _Pace;    // radians a second

void main() {
    vec3 world = WorldPosition(a_position);
    world.x += _Wander * world.y * sin(TIME * _Pace);
    Tint(world);
}
#endif
