@shader Tarvish/LitSphere/Mannequin
// A mannequin's canvas: one even colour, lit like skin, whatever the figure's own paint (its face and the underwear's
// seams) says, so that the figure reads as a shop's dummy and the clothes put on it stand out.
@property color _Color = 0.85 0.8 0.7 1
// Taken for a skin tint like any figure's, and left unused: canvas has no skin colour.
@property color _SubColor = 1 1 1 1
@property texture _LitSphereTex = white
@property color _GroundAmbient = 0.5 0.5 0.4 1
@property float _RotAngle = 0
@property float _Wetness = 0
@include characters/lit_sphere.glsl
@vertex
void main() {
    PassColor(_Color.rgb * LitSphereLight(_LitSphereTex, WorldNormal(), _GroundAmbient.rgb, _RotAngle, _Wetness));
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() { fragColor = vec4(PassedColor(), 1.0); }
