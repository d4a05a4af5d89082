// For one large picture, such as a film behind a screen: a single texture read, without the default shader's choice of
// six textures and its sharpening bias, which cost the software rasteriser dearly over a whole screen.
@shader Tarvish/Tessel/Picture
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
    fragColor = texture(_MainTex, uv) * tint;
    fragColor.a *= ClipAlpha();
}
