// A shine that crosses the shape of the texture every two seconds. aUv1 is the place within the widget.
@shader Tarvish/Tessel/GlitterEffect
@queue 3000
@property texture _MainTex = white
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend SrcAlpha One Zero One
@include ui/widget.glsl
varying float fromShine;

@vertex
const float Period = 2.0;

void main() {
    PlaceWidget();
    // It is on the widget for about half of the period.
    fromShine = aUv1.x * 0.6 + (1.0 - aUv1.y) * 0.4 - (fract(uTime / Period) * 2.4 - 0.3);
}

@fragment
void main() {
    float shine = 1.0 - smoothstep(0.0, 0.16, abs(fromShine));
    float echo = 1.0 - smoothstep(0.0, 0.04, abs(fromShine + 0.22));
    float shape = texture(_MainTex, uv, SharpnessBias).a;
    fragColor = vec4(tint.rgb, tint.a * shape * (shine * 0.8 + echo * 0.5) * ClipAlpha());
}
