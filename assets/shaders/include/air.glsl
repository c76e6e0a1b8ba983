// The colour of the sky just above the horizon, in a direction.
vec3 HorizonColor(vec3 direction) {
    float facing = max(dot(direction, frame.toSkyGlow.xyz), 0.0);
    facing *= facing;
    facing *= facing;
    facing *= facing;
    return frame.horizon.rgb + frame.skyGlow.rgb * facing * facing;
}

// The light that the air adds between a point and the eye, and the share of the point's own that it hides.
vec4 Haze(vec3 world) {
    vec3 ray = world - EYE;
    float far = length(ray);
    float depth = clamp((far - frame.haze.x) * frame.haze.y, 0.0, 1.0);
    float thickness = depth * (2.0 - depth) * frame.haze.z;
    return vec4(HorizonColor(ray / far), 1.0) * thickness;
}
