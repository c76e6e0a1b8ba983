#ifdef VERTEX
uniform vec2 _Slant;

// Where the vertex's shadow falls.
vec3 Flattened() {
    vec3 world = WorldPosition(a_position);
    vec2 ground = world.xz + _Slant * max(world.y - frame.shadowArea.w, 0.0);
    return vec3(ground.x, frame.shadowArea.w, ground.y);
}
#endif
