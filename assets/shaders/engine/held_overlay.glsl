// Lays a part of the overlay, painted earlier, over the target as it was painted: premultiplied, pixel for pixel.
uniform vec4 _Area;  // what of the target the picture holds, in shares of its width and height: left, bottom, right, top

VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = mix(_Area.xy, _Area.zw, a_position.xy * 0.5 + 0.5);
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main() { o_color = texelFetch(u_texture, ivec2(v_uv * vec2(textureSize(u_texture, 0))), 0); }
#endif
