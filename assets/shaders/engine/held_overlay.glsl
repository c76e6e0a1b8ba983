// Lays a part of the overlay, painted earlier, over the target as it was painted: premultiplied, pixel for pixel.
#include "include/whole_target.glsl"

#ifdef FRAGMENT
void main() { o_color = texelFetch(u_texture, ivec2(v_uv * vec2(textureSize(u_texture, 0))), 0); }
#endif
