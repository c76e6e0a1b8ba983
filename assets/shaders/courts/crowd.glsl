// Spectators. Each takes a shirt and a rhythm from where it sits. A negative u marks the shirt, and a
// negative v is how many metres a vertex swings as its owner waves.
#include "include/toon.glsl"

#ifdef VERTEX
vec3 Shirt(vec3 dice) {
    vec3 hue = clamp(abs(fract(dice.x + vec3(0.0, 0.667, 0.333)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return mix(vec3(0.98), hue * 0.95, dice.y < 0.16 ? 0.05 : 0.6);
}

void main() {
    vec3 dice = fract(sin(dot(WORLD[3].xyz, vec3(12.99, 5.17, 7.82))) * vec3(437.5, 225.7, 311.3));
    float beat = TIME * (4.0 + 3.0 * dice.z) + dice.x * 40.0;
    float excitement = smoothstep(-0.2, 0.7, sin(TIME * 0.7 + dice.y * 30.0));

    vec3 local = a_position;
    local.x += sin(beat) * max(-a_uv.y, 0.0) + sin(beat * 0.5) * 0.07 * local.y;
    local.y += abs(sin(beat)) * 0.13 * excitement;
    vec3 color = a_uv.x < 0.0 ? Shirt(dice) : a_color.rgb;
    Light(WorldPosition(local), WorldNormal(a_normal), vec4(color, 1.0));
}
#else
void main() { Emit(Shade(vec4(1.0))); }
#endif
