// A picture cut to the alpha of another part of its atlas, at aUv1.
@shader Tarvish/Tessel/MaskedTransparent
@queue 3000
@property texture _MainTex = white
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@include ui/widget.glsl
varying vec2 onMask;

@vertex
void main() {
    PlaceWidget();
    onMask = aUv1.xy;
}

@fragment
void main() {
    fragColor = texture(_MainTex, uv, SharpnessBias) * tint;
    fragColor.a *= texture(_MainTex, onMask, SharpnessBias).a * ClipAlpha();
}
