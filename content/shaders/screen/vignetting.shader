// Darkens the edges of the picture at night.
@shader Hidden/Vignetting
@property color _Color = 0.01 0.02 0.06 0.62
@property float _VignettingAlpha = 1
@blend SrcAlpha OneMinusSrcAlpha Zero One
@include common/screen_pass.glsl
void main() {
    vec2 fromCenter = uv - 0.5;
    fragColor = vec4(_Color.rgb, _Color.a * _VignettingAlpha * smoothstep(0.08, 0.5, dot(fromCenter, fromCenter)));
}
