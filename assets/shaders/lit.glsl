#include "include/toon.glsl"

VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = a_uv;
    Light(WorldPosition(a_position), WorldNormal(a_normal), a_color);
}
#else
void main() { Emit(Shade(Surface(v_uv))); }
#endif
