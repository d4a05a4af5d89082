// The default shader of widgets. A vertex names one of several textures (aUv1.x), so that sprites and text can
// alternate in one draw call. A draw call turns on the keyword of how many it holds (TEXTURES2 to TEXTURES4; none for
// one): a software driver runs every branch for every pixel, so a texture that is not there must not be sampled.
@shader Tarvish/Tessel/Transparent
@queue 3000
@property texture _MainTex = white
@property texture _Tex1 = white
@property texture _Tex2 = white
@property texture _Tex3 = white
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX TEXTURES2 TEXTURES3 TEXTURES4
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@depth Always off
@cull off
@include ui/clip.glsl
varying vec3 uvAndSlot;
varying vec4 tint;

@vertex
void main() {
    uvAndSlot = vec3(aUv0.xy, aUv1.x);
    tint = aColor;
    PassPanelPosition(aPosition.xy);
    gl_Position = ToClip(WorldPosition());
}

@fragment
// Leans towards the larger mipmap, which keeps edges sharp between whole scales.
const float SharpnessBias = -0.6;

#if defined(TEXTURES4)
const int TextureCount = 4;
#elif defined(TEXTURES3)
const int TextureCount = 3;
#elif defined(TEXTURES2)
const int TextureCount = 2;
#else
const int TextureCount = 1;
#endif

// The slot is the same all over a triangle, so these branches leave the derivatives intact. The last texture there is
// taken whatever the slot, which leaves the compiler no branch to keep beyond it.
vec4 Picture(vec2 uv, float slot) {
    if (TextureCount == 1 || slot < 0.5) return texture(_MainTex, uv, SharpnessBias);
    if (TextureCount == 2 || slot < 1.5) return texture(_Tex1, uv, SharpnessBias);
    if (TextureCount == 3 || slot < 2.5) return texture(_Tex2, uv, SharpnessBias);
    return texture(_Tex3, uv, SharpnessBias);
}

void main() {
    fragColor = Picture(uvAndSlot.xy, uvAndSlot.z) * tint;
    fragColor.a *= ClipAlpha();
}
