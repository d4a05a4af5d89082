@shader Tarvish/LitSphere/Skin
// Skin and hair. A vertex whose alpha is below 1 is tinted with _SubColor; of what is painted on the skin, the
// eyebrows (dyed second) take _BrowColor, the hair's colour, the irises (third) _EyeColor and the lips (fourth)
// _LipColor; the others (the whites of the eyes, ribbons) are not tinted. Until a colour is chosen, the eyes are brown
// and the lips those of a fair skin, as the figures' generator paints them.
// _MainTex is the grime of a dirty body (GRIME_ON); a clean body and hair are their colours alone, and read no picture.
@property color _SubColor = 1 1 1 1
@property color _BrowColor = 1 1 1 1
@property color _EyeColor = 0.329 0.22 0.165 1
@property color _LipColor = 1 0.495 0.39 1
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
    vec3 tint = aColor.a > 0.83 ? vec3(1.0)
              : aColor.a > 0.5  ? _SubColor.rgb
              : aColor.a > 0.25 ? _BrowColor.rgb
              : aColor.a > 0.08 ? _LipColor.rgb
                                : _EyeColor.rgb;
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
