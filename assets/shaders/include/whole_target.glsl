// A pass over the whole target, drawn with a quad from corner to corner, that reads its picture at v_uv.
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = a_position.xy * 0.5 + 0.5;
    gl_Position = vec4(a_position, 1.0);
}
#endif
