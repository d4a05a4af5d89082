// A portrait on a widget.
@shader Tarvish/Portrait
@queue 3000
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@depth Always off
@cull off
@include ui/clip.glsl
@include characters/portrait.glsl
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
    vec4 portrait = Portrait(uv);
    fragColor = vec4(portrait.rgb, portrait.a * ClipAlpha()) * tint;
}
