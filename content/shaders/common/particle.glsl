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
@vertex
void main() {
    uv = TransformUv(aUv0.xy, _MainTexTransform);
    tint = aColor * _TintColor * 2.0;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    vec4 texel = texture(_MainTex, uv);
    fragColor = vec4(texel.rgb, max(texel.a - _Cutoff, 0.0)) * tint;
}
