#include "include/toon.glsl"

#ifdef VERTEX
void main() { Light(WorldPosition(a_position), WorldNormal(a_normal), a_color); }
#else
void main() { Emit(Shade(Surface(v_facing.zw))); }
#endif
