// The water's edge. u is metres along the shore, v metres out to sea (negative on land).
uniform vec3 _Shallows;
uniform vec3 _Foam;
uniform vec3 _WetSand;

VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = a_uv;
    Project(WorldPosition(a_position));
}
#else
const float kLandReach = 2.6;
const float kSeaReach = 7.0;

vec4 Over(vec4 under, vec3 color, float alpha) { return mix(under, vec4(color, 1.0), alpha); }

void main() {
    float scallop = abs(sin(v_uv.x * 0.9)) * 0.3 + sin(v_uv.x * 0.23 + TIME * 0.4) * 0.3;
    float out_ = v_uv.y + scallop;
    float beyondEdge = out_ + 0.85 + 0.5 * sin(TIME * 0.9);
    float wave = fract(out_ * 0.3 + TIME * 0.143);
    float nearShore = 1.0 - smoothstep(0.5, kSeaReach, v_uv.y);

    vec4 color = Over(vec4(0.0), _WetSand, 0.55 * smoothstep(-kLandReach, -1.3, v_uv.y) * step(v_uv.y, 0.0));
    float water = smoothstep(0.0, 0.1, beyondEdge);
    color = Over(color, _Shallows, water * (0.6 + 0.4 * smoothstep(-1.2, 0.0, v_uv.y)) * nearShore);
    float edgeFoam = 1.0 - smoothstep(0.35, 0.6, beyondEdge);
    float breaker = smoothstep(0.0, 0.03, wave) * (1.0 - smoothstep(0.06, 0.2, wave)) * nearShore * 0.8;
    Emit(Over(color, _Foam, water * max(edgeFoam, breaker)));
}
#endif
