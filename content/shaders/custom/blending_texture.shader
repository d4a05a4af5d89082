// A picture of several frames: the frame shown, blended toward the next by _Ratio, over a background colour, tinted.
@shader Tarvish/Custom/BlendingTexture
@queue 3000
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@depth LessEqual off
@cull off
@property color _Color = 1 1 1 1
@property color _BgColor = 0 0 0 0
@property texture _MainTex = clear
@property texture _BlendTex = clear
@property float _Ratio = 0
varying vec2 uv;
varying vec4 tint;
// The same over the whole picture, so handed on from the corners rather than read at every pixel.
flat varying vec4 background;
flat varying float ratio;
@vertex
void main() {
    uv = TransformUv(aUv0.xy, _MainTexTransform);
    tint = aColor * _Color;
    background = _BgColor;
    ratio = _Ratio;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    vec4 frame = mix(texture(_MainTex, uv), texture(_BlendTex, uv), ratio);
    vec4 shown = vec4(mix(background.rgb, frame.rgb, frame.a), max(frame.a, background.a));
    fragColor = shown * tint;
}
