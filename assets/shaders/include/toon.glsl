// Toon lighting. A shader calls Light for each vertex and Shade for each pixel; all that can be is
// worked out for the vertex, and only the sharp edges of light are left to the pixel.
#include "include/air.glsl"

uniform vec4 _BaseColor;
uniform vec3 _Emission;
uniform float _Gloss;
uniform float _Rim;

VARYING vec4 v_albedo;  // dimmed by the haze
VARYING vec4 v_added;   // haze and emission; w: how squarely the sun falls
// xy: on the ground, its place in the still shadows; elsewhere how far the surface turns from the eye, and how well
// it mirrors the sun. zw: the texture's uv, for shaders that have one. Sharing one varying keeps triangles cheap.
VARYING vec4 v_facing;

#ifdef VERTEX
void Light(vec3 world, vec3 normal, vec4 color) {
    Project(world);
    vec4 haze = Haze(world);
    float sunlit = dot(normal, frame.toSun.xyz);
    vec3 albedo = color.rgb * _BaseColor.rgb * mix(frame.bounce.rgb, vec3(1.0), min(normal.y + 1.0, 1.0));
    float roundness = 0.92 + 0.1 * sunlit;
    v_albedo = vec4(albedo * roundness * (1.0 - haze.a), color.a * _BaseColor.a);
    v_added = vec4(haze.rgb + _Emission, sunlit);
#ifdef GROUND
    v_facing.xy = StillShadowUv(world);
#else
    vec3 toEye = normalize(EYE - world);
    float turned = 1.0 - abs(dot(normal, toEye));
    v_facing.xy = vec2(turned * (0.85 + 0.15 * normal.y), dot(normal, normalize(toEye + frame.toSun.xyz)));
#endif
    v_facing.zw = a_uv;
}
#endif

#ifdef FRAGMENT
// Takes and gives a premultiplied colour.
vec4 Shade(vec4 surface) {
    float sunlit = smoothstep(0.0, 0.28, v_added.w);
    vec3 color = surface.rgb * v_albedo.rgb * mix(frame.shade.rgb, frame.sun.rgb, sunlit);
#ifdef GROUND
    color *= mix(vec3(1.0), frame.groundShadow.rgb, StillShadow(v_facing.xy));
    vec3 added = v_added.rgb;
#else
    vec3 added = v_added.rgb + frame.rim.rgb * (_Rim * smoothstep(0.55, 0.8, v_facing.x));
    added += _Gloss * smoothstep(0.93, 0.98, v_facing.y);
#endif
    return vec4(color + added * surface.a, surface.a) * v_albedo.a;
}
#endif
