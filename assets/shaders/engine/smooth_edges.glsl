// Blends the stair steps of a picture drawn at one sample a pixel. Where the brightness changes sharply, the pixel
// is mixed with the picture a little way along the edge, across which the change runs.
uniform vec2 _Texel;  // one pixel's size in the picture

#include "include/whole_target.glsl"

#ifdef FRAGMENT
const float kContrastFloor = 0.0312;  // darker edges than this are left alone
const float kContrastShare = 0.125;   // of the brightest neighbour, under which an edge is left alone
const float kLongest = 4.0;           // at most, how many times longer than high an edge's steps are taken to be
const float kReach = 1.0 / 6.0;       // of a step's length, how far a pixel reads along the edge each way

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 At(vec2 uv) { return texture(u_texture, uv).rgb; }

// Reading whole pixels skips the filtering, which is most of a read's cost on a software rasteriser.
float LumaOfPixel(ivec2 pixel, ivec2 last) { return Luma(texelFetch(u_texture, clamp(pixel, ivec2(0), last), 0).rgb); }

void main() {
    vec2 texel = _Texel;
    ivec2 at = ivec2(v_uv / texel);
    ivec2 last = textureSize(u_texture, 0) - 1;
    vec4 centre = texelFetch(u_texture, at, 0);
    float m = Luma(centre.rgb);
    float nw = LumaOfPixel(at + ivec2(-1, 1), last);
    float ne = LumaOfPixel(at + ivec2(1, 1), last);
    float sw = LumaOfPixel(at + ivec2(-1, -1), last);
    float se = LumaOfPixel(at + ivec2(1, -1), last);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(kContrastFloor, brightest * kContrastShare)) {
        o_color = centre;
        return;
    }
    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float damping = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kLongest, kLongest) * texel * kReach;
    o_color = vec4(0.5 * (At(v_uv - along) + At(v_uv + along)), centre.a);
}
#endif
