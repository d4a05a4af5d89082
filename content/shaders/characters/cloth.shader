@shader Tarvish/LitSphere/Cloth
// Clothes and tools. A vertex's alpha picks its dye: 1 for none, then 2/3, 1/3 and 0 for the three colours. Only
// dirt is a picture; clean cloth is its colours alone.
@property color _ThreeColor_1 = 1 1 1 1
@property color _ThreeColor_2 = 1 1 1 1
@property color _ThreeColor_3 = 1 1 1 1
// Dims a figure that the story puts in the background.
@property color _Color = 1 1 1 1
@property texture _DirtyTex = white
@property texture _LitSphereTex = white
@property color _GroundAmbient = 0.5 0.5 0.4 1
@property float _RotAngle = 0
@property float _Wetness = 0
@keywords DIRTY_ON VERY_DIRTY_ON
@include characters/lit_sphere.glsl
#if defined(DIRTY_ON) || defined(VERY_DIRTY_ON)
#define GRIMY
varying vec2 uv;
#endif
@vertex
void main() {
    vec3 dye = aColor.a > 0.83 ? vec3(1.0)
             : aColor.a > 0.5  ? _ThreeColor_1.rgb
             : aColor.a > 0.17 ? _ThreeColor_2.rgb
                               : _ThreeColor_3.rgb;
    PassColor(aColor.rgb * _Color.rgb * dye * LitSphereLight(_LitSphereTex, WorldNormal(), _GroundAmbient.rgb, _RotAngle, _Wetness));
#ifdef GRIMY
    uv = aUv0.xy;
#endif
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    vec3 surface = PassedColor();
#if defined(VERY_DIRTY_ON)
    surface *= texture(_DirtyTex, uv).rgb;
#elif defined(DIRTY_ON)
    surface *= mix(vec3(1.0), texture(_DirtyTex, uv).rgb, 0.5);
#endif
    fragColor = vec4(surface, 1.0);
}
