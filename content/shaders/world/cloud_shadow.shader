// A cloud's shadow, which darkens everything under it. _AlphaRatio 1 hides it.
@shader Tarvish/World/CloudShadow
@queue 3200
@property texture _MainTex = black
@property color _Color = 0.05 0.09 0.2 0.22
@property float _AlphaRatio = 1
@blend SrcAlpha OneMinusSrcAlpha Zero One
@depth Always off
@cull off
varying vec2 uv;

@vertex
void main() {
    uv = aUv0.xy;
    gl_Position = ToClip(WorldPosition()) * step(_AlphaRatio, 0.999);
}

@fragment
void main() { fragColor = vec4(_Color.rgb, _Color.a * texture(_MainTex, uv).r * (1.0 - _AlphaRatio)); }
