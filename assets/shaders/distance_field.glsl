// For draw lists whose coverage texture holds distances. A vertex's params.x is the level, from 0 to 1,
// at which the shape's edge lies; params.y is how much the level changes along one unit of uv.
VARYING vec4 v_uvAndEdge;
VARYING vec4 v_tint;

#ifdef VERTEX
void main() {
    Project(a_position);
    v_uvAndEdge = vec4(a_uv, a_params.xy);
    v_tint = Premultiplied(a_color);
}
#else
void main() {
    float level = Surface(v_uvAndEdge.xy).r;
    // From the uv, since the level's own derivative vanishes across a thin stroke.
    float edgeWidth = max(length(dFdx(v_uvAndEdge.xy)) * v_uvAndEdge.w, 1e-3);
    Emit(v_tint * clamp((level - v_uvAndEdge.z) / edgeWidth + 0.5, 0.0, 1.0));
}
#endif
