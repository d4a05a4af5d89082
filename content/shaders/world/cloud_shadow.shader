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
// The same over the whole shadow, so handed on from the corners rather than read at every pixel.
flat varying vec4 shade;

@vertex
void main() {
    uv = aUv0.xy;
    shade = vec4(_Color.rgb, _Color.a * (1.0 - _AlphaRatio));
    gl_Position = ToClip(WorldPosition()) * step(_AlphaRatio, 0.999);
}

@fragment
void main() { fragColor = vec4(shade.rgb, shade.a * texture(_MainTex, uv).r); }
