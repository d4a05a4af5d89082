// Dyes a mask: its red, green and blue weigh the three colours in aUv1 to aUv3.
@shader Tarvish/Tessel/RGBMask
@queue 3000
@property texture _MainTex = white
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@include ui/widget.glsl
varying vec3 firstDye;
varying vec3 secondDye;
varying vec3 thirdDye;

@vertex
void main() {
    PlaceWidget();
    firstDye = aUv1.xyz;
    secondDye = aUv2.xyz;
    thirdDye = aUv3.xyz;
}

@fragment
void main() {
    vec4 mask = texture(_MainTex, uv, SharpnessBias);
    fragColor = vec4(mat3(firstDye, secondDye, thirdDye) * mask.rgb, mask.a * ClipAlpha()) * tint;
}
