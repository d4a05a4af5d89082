// How a plain sprite draws a picture of a mask atlas: undyed, in shades of grey.
@shader Tarvish/Tessel/RGBMax
@queue 3000
@property texture _MainTex = white
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@include ui/widget.glsl

@vertex
void main() {
    PlaceWidget();
}

@fragment
void main() {
    vec4 mask = texture(_MainTex, uv, SharpnessBias);
    fragColor = vec4(vec3(max(mask.r, max(mask.g, mask.b))), mask.a * ClipAlpha()) * tint;
}
