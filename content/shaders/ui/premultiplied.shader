// For pictures whose colour is already multiplied by their alpha, such as render textures.
@shader Tarvish/Tessel/Premultiplied
@queue 3000
@property texture _MainTex = white
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend One OneMinusSrcAlpha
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
    fragColor = texture(_MainTex, uv) * tint * ClipAlpha();
}
