// The texture times a premultiplied colour, for shaders that only have vertices to place.
uniform vec4 _BaseColor;

VARYING vec2 v_uv;
VARYING vec4 v_tint;

#ifdef VERTEX
void Tint(vec3 world) {
    Project(world);
    v_uv = a_uv;
    v_tint = Premultiplied(a_color * _BaseColor);
}
#else
void main() { Emit(Surface(v_uv) * v_tint); }
#endif
