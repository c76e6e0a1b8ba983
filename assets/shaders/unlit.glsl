#include "include/tinted.glsl"

#ifdef VERTEX
void main() { Tint(WorldPosition(a_position)); }
#endif
