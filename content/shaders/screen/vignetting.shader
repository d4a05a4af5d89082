// Darkens the edges of the picture at night.
@shader Hidden/Vignetting
@property color _Color = 0.01 0.02 0.06 0.62
@property float _VignettingAlpha = 1
@blend SrcAlpha OneMinusSrcAlpha Zero One
@depth Always off
@cull off
varying vec2 uv;
// The same over the whole picture, so handed on from the corners rather than read at every pixel.
flat varying vec4 shade;
@vertex
void main() {
    uv = aUv0.xy;
    shade = vec4(_Color.rgb, _Color.a * _VignettingAlpha);
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    vec2 fromCenter = uv - 0.5;
    fragColor = vec4(shade.rgb, shade.a * smoothstep(0.08, 0.5, dot(fromCenter, fromCenter)));
}
