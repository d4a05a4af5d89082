// The light of a flash of lightning in the train's windows: added over what is seen through them, as strong as the
// flash is.
@shader Tarvish/Effect/ThunderGlow
@queue 3000
@property color _Color = 0.72 0.8 1 1
@property float _Intensity = 0
@blend SrcAlpha One Zero One
@depth LessEqual off
@cull off
flat varying vec4 glow;
@vertex
void main() {
    glow = _Color * vec4(1.0, 1.0, 1.0, 0.5 * _Intensity);
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    fragColor = glow;
}
