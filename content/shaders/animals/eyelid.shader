@shader Tarvish/LitSphere/Eyelid
// The lids drawn over an animal's eyes in a blink: shut from half way.
@property color _Color = 1 1 1 1
@property texture _LitSphereTex = white
@property color _GroundAmbient = 0.5 0.5 0.4 1
@include characters/lit_sphere.glsl
flat varying float shut;
@vertex
void main() {
    PassColor(aColor.rgb * LitSphereLight(_LitSphereTex, WorldNormal(), _GroundAmbient.rgb, 0.0, 0.0));
    shut = _Color.a;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    if (shut < 0.5) discard;
    fragColor = vec4(PassedColor(), 1.0);
}
