// The look of a status effect: a colour that creeps in from the edges, pulsing and swirling.
@shader Hidden/StatusLook
@property color _Color = 0.3 0.6 0.1 0.6
@property float _PulseSpeed = 2
@property float _Swirl = 0.03
@property float _EffectAlpha = 1
@blend SrcAlpha OneMinusSrcAlpha Zero One
@include common/screen_pass.glsl
void main() {
    vec2 fromCenter = uv - 0.5 + _Swirl * sin(uv.yx * 11.0 + uTime * vec2(0.9, 1.3));
    float pulse = 0.85 + 0.15 * sin(uTime * _PulseSpeed);
    float edge = smoothstep(0.06, 0.45, dot(fromCenter, fromCenter) * pulse);
    fragColor = vec4(_Color.rgb, _Color.a * _EffectAlpha * edge);
}
