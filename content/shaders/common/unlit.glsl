// The body of the unlit shaders: texture times vertex colour times tint.
@property color _Color = 1 1 1 1
@property texture _MainTex = white
@batching on
varying vec2 uv;
varying vec4 tint;
@vertex
void main() {
    uv = TransformUv(aUv0.xy, _MainTexTransform);
    tint = aColor * _Color;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    fragColor = texture(_MainTex, uv) * tint;
}
