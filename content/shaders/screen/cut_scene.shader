// A fixed tone curve, with a blur that streaks away from one point.
@shader Hidden/CutScenePostProcess
@property texture _MainTex = white
@property texture _RampTex = white
@property texture _LookupTex = gray
@property float _BlurSize = 0
@property vector _BlurCenter = 0.5 0.5
@keywords RADIAL_BLUR_ON
@depth Always off
@cull off
varying vec2 uv;
// The blur's step changes straight across the screen, so it is worked out at the corners, and the ramp's colour is the
// same everywhere: a material's value read at every pixel costs far more.
varying vec2 stride;
flat varying vec3 ramp;
@vertex
void main() {
    uv = aUv0.xy;
    stride = (_BlurCenter.xy - uv) * _BlurSize * 0.02;
    ramp = textureLod(_RampTex, vec2(0.0, 0.5), 0.0).rgb;
    gl_Position = ToClip(WorldPosition());
}
@fragment
const int BlurTaps = 6;

float Tone(vec3 color, int channel) {
    return texture(_LookupTex, vec2(color[channel], 0.5))[channel];
}

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
#ifdef RADIAL_BLUR_ON
    for (int tap = 1; tap < BlurTaps; ++tap)
        color += texture(_MainTex, uv + stride * float(tap)).rgb;
    color /= float(BlurTaps);
#endif
    color *= ramp;
    fragColor = vec4(Tone(color, 0), Tone(color, 1), Tone(color, 2), 1.0);
}
