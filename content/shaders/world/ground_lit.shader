// The ground of the PC renderer: the same blend, lit by the slopes in each ground's companion texture.
@shader Tarvish/World/GroundLit
@queue 2450
@property texture _MaskTex = gray
@property texture _TileTex1 = gray
@property texture _TileTex2 = gray
@property texture _TileTex3 = gray
@property texture _TileTex4 = gray
@property texture _TileTex5 = gray
@property texture _TileTex6 = gray
@property texture _PBRTex1 = gray
@property texture _PBRTex2 = gray
@property texture _PBRTex3 = gray
@property texture _PBRTex4 = gray
@property texture _PBRTex5 = gray
@property texture _PBRTex6 = gray
@property float _LavaSlot = 0
@keywords TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 LAVA_ON
@depth LessEqual off
@include world/ground.glsl
@include world/sun.glsl
varying vec3 normal;

@vertex
void main() {
    PassGroundToFragment();
    normal = WorldNormal();
}

@fragment
vec2 Slope(sampler2D surface, float weight) { return (texture(surface, tileUv).rg - 0.5) * weight; }

void main() {
    vec2 slope = Slope(_PBRTex1, weights.x) + Slope(_PBRTex2, weights.y) + Slope(_PBRTex3, weights.z)
               + Slope(_PBRTex4, weights.w) + Slope(_PBRTex5, moreWeights.x) + Slope(_PBRTex6, moreWeights.y);
    float light = dot(normalize(normal + vec3(slope.x, 0.0, slope.y)), ToSun) / ToSun.y;
    fragColor = vec4(GroundColor() * (0.4 + 0.6 * light), 1.0);
}
