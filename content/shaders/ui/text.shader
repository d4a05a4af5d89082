// Takes only the coverage of its texture, and the colour from the vertices.
@shader Tarvish/Tessel/Text
@queue 3000
@property texture _MainTex = white
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@depth Always off
@cull off
@include ui/clip.glsl
varying vec2 uv;
varying vec4 tint;

@vertex
void main() {
    uv = aUv0.xy;
    tint = aColor;
    PassPanelPosition(aPosition.xy);
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    fragColor = vec4(tint.rgb, tint.a * texture(_MainTex, uv).a * ClipAlpha());
}
