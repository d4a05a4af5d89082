// A fixed tone curve, with a blur that streaks away from one point.
@shader Hidden/CutScenePostProcess
@property texture _MainTex = white
@property texture _RampTex = white
@property texture _LookupTex = gray
@property float _BlurSize = 0
@property vector _BlurCenter = 0.5 0.5
@keywords RADIAL_BLUR_ON
@include common/screen_pass.glsl
const int BlurTaps = 6;

float Tone(vec3 color, int channel) {
    return texture(_LookupTex, vec2(color[channel], 0.5))[channel];
}

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
#ifdef RADIAL_BLUR_ON
    vec2 stride = (_BlurCenter.xy - uv) * _BlurSize * 0.02;
    for (int tap = 1; tap < BlurTaps; ++tap)
        color += texture(_MainTex, uv + stride * float(tap)).rgb;
    color /= float(BlurTaps);
#endif
    color *= texture(_RampTex, vec2(0.0, 0.5)).rgb;
    fragColor = vec4(Tone(color, 0), Tone(color, 1), Tone(color, 2), 1.0);
}
