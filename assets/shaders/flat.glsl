// What a draw list is drawn with unless its style names another shader.
#include "include/tinted.glsl"

#ifdef VERTEX
void main() { Tint(a_position); }
#endif
