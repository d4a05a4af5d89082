// What sea, lake and river share. The wave texture holds a net of light (r), soft swell (g), foam lace (b) and
// glints (a). Colours come out multiplied by their alpha.
varying vec4 masking;
varying vec4 waveUvs;
// The material's colours, handed on from the corners: a uniform read at every pixel costs this rasteriser far more than
// a flat value.
flat varying vec4 shallowColor, deepColor, foamColor;

#ifdef VERTEX_STAGE
void PassWaterColors() {
    shallowColor = _ShallowColor;
    deepColor = _DeepColor;
    foamColor = _FoamColor;
}
#endif

#ifdef FRAGMENT_STAGE
// A cheaper smoothstep.
float Ramp(float from, float to, float value) { return clamp((value - from) * (1.0 / (to - from)), 0.0, 1.0); }

// `beyond` is the depth past the waterline as a share of the depth at which the bed is lost from sight.
vec4 WaterBody(float beyond, vec4 first, vec4 second) {
    float deep = clamp(beyond, 0.0, 1.0);
    deep *= 2.0 - deep;
    vec4 body = mix(shallowColor, deepColor, deep);
    body.rgb *= 0.9 + 0.1 * (first.g + second.g);
    float net = first.r * (0.35 + second.g) * mix(0.3, 0.13, deep);
    float glint = Ramp(0.52, 0.7, first.a * second.g * (0.6 + second.a));
    float light = clamp(net + glint * 0.75, 0.0, 1.0);
    return mix(vec4(body.rgb * body.a, body.a), vec4(foamColor.rgb, 1.0), light);
}

// Solid where `amount` is 1, breaking up into lace as it falls.
vec4 WithFoam(vec4 water, float amount, float lace) {
    float foam = Ramp(0.0, 0.12, amount - (1.0 - lace) * 0.88) * min(amount * 5.0, 1.0);
    return mix(water, vec4(foamColor.rgb, 1.0), foam * foamColor.a);
}

vec4 WetGround(float darkness) { return vec4(0.16, 0.12, 0.08, 1.0) * darkness; }
#endif
