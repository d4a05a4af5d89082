// A river. Vertex red and green are its flow, blue its depth; it fades where the flow dies, in a lake or the sea.
@shader Tarvish/World/River
@queue 2700
@property texture _WaveTex = gray
@property color _ShallowColor = 0.3 0.8 0.8 0.4
@property color _DeepColor = 0.1 0.4 0.6 1
@property color _FoamColor = 1 1 1 0.9
@blend One OneMinusSrcAlpha
@depth LessEqual off
@batching on
@include world/water.glsl
uniform vec4 _FlowMapOffset;
const float Waterline = 0.25;
const vec2 RepeatsPerChunk = vec2(6.0, 5.0);
// How far the second copy of the waves has taken over.
flat varying float takenOver;

@vertex
void main() {
    masking = vec4(aColor.rg * 2.0 - 1.0, aColor.ba);
    PassWaterColors();
    takenOver = clamp(_FlowMapOffset.z, 0.0, 1.0);
    // Two copies of the waves drift downstream; each starts over while the other shows.
    waveUvs = aUv0.xyxy * RepeatsPerChunk.xyxy + vec4(0.0, 0.0, 0.37, 0.61) - masking.xyxy * _FlowMapOffset.xxyy;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    vec4 first = texture(_WaveTex, waveUvs.xy);
    vec4 second = texture(_WaveTex, waveUvs.zw);
    vec4 waves = mix(first, second, takenOver);
    float depth = masking.z - Waterline + (waves.g - 0.5) * 0.045;
    float foam = (1.0 - depth / 0.075) * (0.42 + 0.5 * waves.g);
    vec4 water = WithFoam(WaterBody(depth / 0.5, waves, vec4(waves.rgb, 0.3)), foam, waves.b);
    vec4 shore = WetGround(0.22 * Ramp(-0.07, -0.02, depth));
    fragColor = mix(shore, water, Ramp(0.0, 0.006, depth)) * Ramp(0.03, 0.6, length(masking.xy));
}
