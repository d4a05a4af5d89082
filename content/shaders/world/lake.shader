// A lake. Vertex red is its depth, alpha the depth of a river that leaves it.
@shader Tarvish/World/Lake
@queue 2701
@property texture _WaveTex = gray
@property color _ShallowColor = 0.3 0.8 0.8 0.4
@property color _DeepColor = 0.1 0.4 0.6 1
@property color _FoamColor = 1 1 1 0.9
@property vector _BumpTiling = 5 5 4 4
@property vector _BumpDirection = 1 -1 -1 1
@blend One OneMinusSrcAlpha
@depth LessEqual off
@batching on
@include world/water.glsl
uniform vec4 _LakeTilingPeriod;
const float Waterline = 0.36;

@vertex
void main() {
    masking = aColor;
    PassWaterColors();
    waveUvs = (aUv0.xyxy + _LakeTilingPeriod) * _BumpTiling;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    vec4 second = texture(_WaveTex, waveUvs.zw);
    vec4 first = texture(_WaveTex, waveUvs.xy + second.g * 0.04);
    float depth = masking.r - Waterline + (second.g - 0.5) * 0.03;
    float open = 1.0 - Ramp(0.12, 0.3, masking.a);
    vec4 water = WithFoam(WaterBody(depth / 0.6, first, second), (1.0 - depth / 0.03) * 0.85 * open, first.b);
    vec4 shore = WetGround(0.22 * Ramp(-0.04, -0.01, depth) * open);
    fragColor = mix(shore, water, Ramp(0.0, mix(0.2, 0.004, open), depth));
}
