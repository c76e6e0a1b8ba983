// Put before every shader. A shader's file holds both stages, under VERTEX and FRAGMENT, and is
// compiled once for each mix of TEXTURED, INSTANCED and GROUND that it is drawn with.
// Uniforms that start with an underscore are the material's properties.
precision highp float;

layout(std140) uniform Frame {
    mat4 worldToClip;
    vec4 eyeAndTime;
    vec4 toSun;
    vec4 sun;
    vec4 shade;
    vec4 bounce;
    vec4 rim;
    vec4 groundShadow;
    vec4 shadowArea;  // centre x and z, 1 / span, ground height
    vec4 zenith;      // w: 1 / the sky's blend height
    vec4 horizon;
    vec4 skyGlow;
    vec4 toSkyGlow;
    vec4 haze;        // start, 1 / depth, thickest
} frame;

#define EYE frame.eyeAndTime.xyz
#define TIME frame.eyeAndTime.w

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;  // meshes only
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_params;  // draw lists only

#ifdef INSTANCED
layout(location = 5) in mat4 a_world;
#define WORLD a_world
#else
uniform mat4 u_world;
#define WORLD u_world
#endif

vec3 WorldPosition(vec3 local) { return (WORLD * vec4(local, 1.0)).xyz; }
vec3 WorldNormal(vec3 local) { return normalize(mat3(WORLD) * local); }
void Project(vec3 world) { gl_Position = frame.worldToClip * vec4(world, 1.0); }

vec2 StillShadowUv(vec3 world) { return (world.xz - frame.shadowArea.xy) * frame.shadowArea.z + 0.5; }
#endif

#ifdef FRAGMENT
#define VARYING in

uniform sampler2D u_texture;
uniform sampler2D u_stillShadows;
uniform float u_covering;  // 0 when blending additively
out vec4 o_color;

// Premultiplied by its alpha; white without a texture.
vec4 Surface(vec2 uv) {
#ifdef TEXTURED
    return texture(u_texture, uv);
#else
    return vec4(1.0);
#endif
}

float StillShadow(vec2 uv) { return texture(u_stillShadows, uv).r; }

// Takes a colour premultiplied by its alpha.
void Emit(vec4 color) { o_color = vec4(color.rgb, color.a * u_covering); }
#endif

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
