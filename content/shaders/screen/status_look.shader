// The look of a status effect: a colour that creeps in from the edges, pulsing and swirling.
@shader Hidden/StatusLook
@property color _Color = 0.3 0.6 0.1 0.6
@property float _PulseSpeed = 2
@property float _Swirl = 0.03
@property float _EffectAlpha = 1
@blend SrcAlpha OneMinusSrcAlpha Zero One
@depth Always off
@cull off
varying vec2 uv;
// Handed on from the corners, as the same over the whole screen: a uniform read at every pixel costs far more.
flat varying vec4 color;
flat varying vec2 swirlPhase;
flat varying float swirl, pulse;
@vertex
void main() {
    uv = aUv0.xy;
    color = vec4(_Color.rgb, _Color.a * _EffectAlpha);
    swirlPhase = uTime * vec2(0.9, 1.3);
    swirl = _Swirl;
    pulse = 0.85 + 0.15 * sin(uTime * _PulseSpeed);
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    vec2 fromCenter = uv - 0.5 + swirl * sin(uv.yx * 11.0 + swirlPhase);
    float edge = smoothstep(0.06, 0.45, dot(fromCenter, fromCenter) * pulse);
    fragColor = vec4(color.rgb, color.a * edge);
}
