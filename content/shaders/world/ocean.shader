// The sea. Vertex red is its depth, alpha the depth of a river that runs into it.
@shader Tarvish/World/Ocean
@queue 2702
@property texture _WaveTex = gray
@property color _ShallowColor = 0.3 0.8 0.8 0.4
@property color _DeepColor = 0.1 0.4 0.6 1
@property color _FoamColor = 1 1 1 0.9
@property vector _BumpTiling = 4 4 3 3
@property vector _BumpDirection = 1 1 -1 1
@property vector _DistortParams = 0.035 0 0 0
@blend One OneMinusSrcAlpha
@depth LessEqual off
@batching on
@include world/water.glsl
uniform vec4 _OceanTilingPeriod;
uniform float _FoamTime, _FoamIntensity, _FoamDepth, _BoundaryPow, _WetDarkness;
const float Waterline = 0.2;
// The foam's time, its strength, the boundary's power over the foam's depth, and the breakers' phase.
flat varying vec4 foaming;
// How far the waves bend each other, and how dark the wet sand is.
flat varying vec2 distortionAndWetness;

@vertex
void main() {
    masking = aColor;
    waveUvs = (aUv0.xyxy + _OceanTilingPeriod) * _BumpTiling;
    PassWaterColors();
    foaming = vec4(_FoamTime, _FoamIntensity, _BoundaryPow / _FoamDepth, uTime * 0.17);
    distortionAndWetness = vec2(_DistortParams.x, _WetDarkness);
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    vec4 second = texture(_WaveTex, waveUvs.zw);
    vec4 first = texture(_WaveTex, waveUvs.xy + second.g * distortionAndWetness.x);
    float still = masking.r - Waterline + (second.g - 0.5) * 0.022;
    float depth = still + foaming.x;
    float open = 1.0 - Ramp(0.12, 0.3, masking.a);

    // Breakers are lines of equal depth that travel up the shore, each trailing its foam.
    float breaker = fract(still * 7.0 + foaming.w + first.g * 0.1);
    float surf = Ramp(0.0, 0.03, breaker) * (1.0 - Ramp(0.0, 0.42, breaker));
    surf *= (1.0 - Ramp(0.04, 0.36, still)) * (0.45 + 0.6 * second.g);
    float edge = (1.0 - depth * foaming.z) * foaming.y;
    vec4 water = WithFoam(WaterBody(depth / 0.62, first, second), max(edge, surf) * open, first.b);

    vec4 shore = WetGround(distortionAndWetness.y * Ramp(-0.058, -0.03, still) * open);
    fragColor = mix(shore, water, Ramp(0.0, mix(0.14, 0.002, open), depth));
}
