// Blends up to six ground textures by the corner weights. Their alpha is a height: where two grounds meet the higher
// one wins, which gives a ragged painted border instead of a cross-fade.
@include world/on_ground.glsl
// A whole number, so that the pattern carries on across chunks.
const float RepeatsPerChunk = 7.0;
// Where the ground's pictures are read: they repeat so many times over a chunk.
varying vec2 tileUv;
varying vec4 weights;
varying vec2 moreWeights;
// The mask's light and warmth, which vary slowly over a chunk, from their middle: read at the tiles' corners, where it
// costs a pixel nothing, and laid smoothly between them.
varying vec2 maskFromMiddle;
#ifdef LAVA_ON
// The lava's ground and its clock, the same over the whole chunk, so handed on from the corners rather than read at
// every pixel and for each ground: the creep's two drifts, then the phases of its sway and of its glow.
flat varying float lavaSlot;
flat varying vec4 lavaClock;
#endif

#ifdef VERTEX_STAGE
void PassGroundToFragment() {
    vec2 chunkUv = aPosition.xz / 3200.0;
    tileUv = chunkUv * RepeatsPerChunk;
    weights = aColor;
    moreWeights = aUv1.xy;
    maskFromMiddle = textureLod(_MaskTex, chunkUv, 0.0).rg - 0.5;
#ifdef LAVA_ON
    lavaSlot = _LavaSlot;
    lavaClock = vec4(uTime * vec2(0.008, 0.005), uTime * 0.6, uTime * 1.2);
#endif
    gl_Position = OnGround(ToClip(WorldPosition()));
}
#else
#if defined(TILE6)
#define TILES 6
#elif defined(TILE5)
#define TILES 5
#elif defined(TILE4)
#define TILES 4
#elif defined(TILE3)
#define TILES 3
#elif defined(TILE2)
#define TILES 2
#else
#define TILES 1
#endif

const float BorderSoftness = 0.06;

struct Blend {
    vec3 color;
    float height;
    float border;
};

vec3 Lava(float heat) {
    vec3 color = mix(vec3(0.16, 0.09, 0.11), vec3(0.8, 0.19, 0.06), smoothstep(-0.05, 0.35, heat));
    return mix(color, vec3(1.0, 0.82, 0.3), smoothstep(0.25, 1.05, heat));
}

void AddGround(inout Blend blend, sampler2D picture, float weight, float slot, vec2 warp) {
    if (weight <= 0.0) return;
    vec2 uv = tileUv;
#ifdef LAVA_ON
    vec2 chunkUv = tileUv / RepeatsPerChunk;
    float molten = step(abs(slot - lavaSlot), 0.5);
    vec2 creep = lavaClock.xy + sin(lavaClock.z + warp * 14.0) * 0.015;
    uv = mix(uv, chunkUv * 4.0 + warp * 0.5 + creep, molten);
#endif
    vec4 texel = textureLod(picture, uv, 0.0);
#ifdef LAVA_ON
    texel.rgb = mix(texel.rgb, Lava(texel.g + (warp.x - 0.55) * 1.1 + 0.06 * sin(lavaClock.w + warp.y * 24.0)), molten);
#endif
    float height = weight * (0.25 + 1.5 * texel.a);
    float share = smoothstep(-BorderSoftness, BorderSoftness, height - blend.height);
    blend.color = mix(blend.color, texel.rgb, share);
    blend.border = max(1.0 - abs(height - blend.height) / (2.5 * BorderSoftness), blend.border * (1.0 - share));
    blend.height = max(height, blend.height);
}

vec3 GroundColor() {
    // The mask varies light and warmth over a whole chunk, which hides the repeats.
#ifdef LAVA_ON
    // Molten ground creeps by the mask's finer grain, so there it is read at every pixel.
    vec2 mask = textureLod(_MaskTex, tileUv / RepeatsPerChunk, 0.0).rg;
    vec2 fromMiddle = mask - 0.5;
#else
    vec2 mask = vec2(0.0);
    vec2 fromMiddle = maskFromMiddle;
#endif
#if TILES == 1 && !defined(LAVA_ON)
    // One ground has the whole weight everywhere, so it wins outright and there is no border.
    Blend blend = Blend(textureLod(_TileTex1, tileUv, 0.0).rgb, 0.0, 0.0);
#else
    Blend blend = Blend(vec3(0.0), -1.0, 0.0);
    AddGround(blend, _TileTex1, weights.x, 1.0, mask.rg);
#if TILES >= 2
    AddGround(blend, _TileTex2, weights.y, 2.0, mask.rg);
#endif
#if TILES >= 3
    AddGround(blend, _TileTex3, weights.z, 3.0, mask.rg);
#endif
#if TILES >= 4
    AddGround(blend, _TileTex4, weights.w, 4.0, mask.rg);
#endif
#if TILES >= 5
    AddGround(blend, _TileTex5, moreWeights.x, 5.0, mask.rg);
#endif
#if TILES >= 6
    AddGround(blend, _TileTex6, moreWeights.y, 6.0, mask.rg);
#endif
#endif
    // How much greener it is than a mix of its blue and red, 0.7 and 0.3, times 1.2.
    float vividness = max(dot(blend.color, vec3(-0.36, 1.2, -0.84)), 0.0);
    vec3 variation = fromMiddle.r * 0.1 + vividness * (fromMiddle.r * 0.55 + fromMiddle.g * vec3(0.8, 0.1, 0.0));
    return blend.color * (1.0 + variation - 0.11 * blend.border);
}
#endif
