// The body of the particle shaders. A tint of one half leaves the particles' own colours as they are.
@property color _TintColor = 0.5 0.5 0.5 0.5
@property texture _MainTex = white
@property float _Cutoff = 0
@property float _ZTest = 4
@queue 3100
@depth [_ZTest] off
@cull off
@offset -1 -2 // Ripples lie exactly on their surface.
varying vec2 uv;
varying vec4 tint;
// Handed on from the corners: a uniform read at every pixel costs more than a flat value.
flat varying float cutoff;
@vertex
void main() {
    uv = TransformUv(aUv0.xy, _MainTexTransform);
    tint = aColor * _TintColor * 2.0;
    cutoff = _Cutoff;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    vec4 texel = texture(_MainTex, uv);
    fragColor = vec4(texel.rgb, max(texel.a - cutoff, 0.0)) * tint;
}
