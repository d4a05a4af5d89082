@shader Tarvish/LitSphere/Skin
// Skin and hair. A vertex whose alpha is below 1 is tinted with _SubColor, and one dyed second (the eyebrows, painted on
// the skin) with _BrowColor, the hair's colour; the others (eyes, ribbons) are not tinted.
// _MainTex is the grime of a dirty body (GRIME_ON); a clean body and hair are their colours alone, and read no picture.
@property color _SubColor = 1 1 1 1
@property color _BrowColor = 1 1 1 1
// Dims a figure that the story puts in the background.
@property color _Color = 1 1 1 1
@property texture _MainTex = white
@property texture _LitSphereTex = white
@property color _GroundAmbient = 0.5 0.5 0.4 1
@property float _RotAngle = 0
@property float _Wetness = 0
@keywords GRIME_ON
@include characters/lit_sphere.glsl
#ifdef GRIME_ON
varying vec2 uv;
#endif
@vertex
void main() {
    vec3 tint = aColor.a > 0.83 ? vec3(1.0) : aColor.a > 0.5 ? _SubColor.rgb : _BrowColor.rgb;
    PassColor(aColor.rgb * _Color.rgb * tint * LitSphereLight(_LitSphereTex, WorldNormal(), _GroundAmbient.rgb, _RotAngle, _Wetness));
#ifdef GRIME_ON
    uv = aUv0.xy;
#endif
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
#ifdef GRIME_ON
    fragColor = vec4(PassedColor() * texture(_MainTex, uv).rgb, 1.0);
#else
    fragColor = vec4(PassedColor(), 1.0);
#endif
}
