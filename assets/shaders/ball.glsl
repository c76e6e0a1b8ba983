// The match ball: six faces of three stitched strips each, worked out for every pixel so that seams stay crisp.
#include "include/toon.glsl"

uniform vec3 _StripeA;
uniform vec3 _StripeB;
uniform vec3 _Leather;
uniform vec3 _Seam;
uniform vec3 _Heat;
uniform float _IsSmash;          // 1 tints the whole ball with heat
uniform float _Fresnel_Opacity;  // 1 makes its edge glow

VARYING vec3 v_onBall;

#ifdef VERTEX
void main() {
    v_onBall = a_position;
    Light(WorldPosition(a_position), WorldNormal(a_normal), a_color);
}
#else
const float kSeamWidth = 0.035;

vec3 Panels(vec3 point) {
    // Strips run across each face, and turn by a quarter from one face to the next.
    vec3 size = abs(point);
    vec3 face = size.x > max(size.y, size.z) ? size : size.y > size.z ? size.yzx : size.zxy;
    float across = face.y / face.x;
    float toSeam = min(abs(across - 0.36), 1.0 - max(across, face.z / face.x));
    float blur = 1.5 * length(fwidth(point));
    vec3 stripe = size.y > max(size.x, size.z) ? _StripeB : _StripeA;
    vec3 color = mix(stripe, _Leather, smoothstep(0.36 - blur, 0.36 + blur, across));
    float seam = 1.0 - smoothstep(kSeamWidth - blur, kSeamWidth + blur, toSeam);
    return mix(color, _Seam, 0.55 * seam * min(1.0, 2.0 * kSeamWidth / blur));
}

void main() {
    vec3 color = Panels(normalize(v_onBall));
    color = mix(color, _Heat, 0.55 * _IsSmash);
    // A dark edge keeps it readable against sand and sky alike.
    color = mix(color, _Seam, 0.6 * smoothstep(0.55, 0.85, v_facing.x));
    vec3 lit = Shade(vec4(color, 1.0)).rgb;
    Emit(vec4(mix(lit, _Heat + 0.35, _Fresnel_Opacity * smoothstep(0.15, 0.7, v_facing.x)), 1.0));
}
#endif
