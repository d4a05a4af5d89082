// The parts of buildings and furniture that a player may cover with a pattern: the props' light over vertex colours,
// or over the pattern, laid on each face along the axis it faces, half a tile to a repeat.
@shader Tarvish/World/PatternedProp
@property color _Color = 1 1 1 1
@property float _BlendMode = 0
@property float _SrcBlend = 1
@property float _DstBlend = 0
@property float _SrcAlphaBlend = 1
@property float _DstAlphaBlend = 0
@property float _ZWrite = 1
@property texture _GrainTex = gray
@property texture _PatternTex = clear
@alpha _Color
@plain _PatternTex Tarvish/World/Prop
@blend [_SrcBlend] [_DstBlend] [_SrcAlphaBlend] [_DstAlphaBlend]
@depth LessEqual [_ZWrite]
@include world/sun.glsl
// The model's colours in the light, and the light that a pattern takes, which keeps a little of the model's own
// shading so that beams and boards still read: worked out at the corners, over which a face's colour does not change.
varying vec3 lit;
varying vec3 patternLight;
// Where the grain lies under each corner, in its texels. It is read unfiltered at each pixel: one fetch in place of four
// and their blend, which the software rasteriser pays at every pixel of every prop; a texel covers about a pixel at the
// game's zoom, so the grain looks as it did.
varying vec2 grainTexel;
// The same over the whole model, so handed on from the corners rather than read at every pixel.
flat varying float alpha;
varying vec2 patternUv;

@vertex
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    float sun = dot(normal, normalize(ToSun - 0.3 * uCameraForward));
    vec3 light = mix(vec3(0.6, 0.65, 0.78), vec3(1.2, 1.14, 1.0), smoothstep(-0.2, 0.9, sun)) *
                 mix(0.84, 1.0, smoothstep(0.0, 120.0, position.y));
    vec3 color = aColor.rgb * _Color.rgb;
    lit = color * light;
    patternLight = (0.75 + 0.25 * color / max(max(color.r, color.g), max(color.b, 0.2))) * light;
    alpha = _Color.a;
    grainTexel = vec2(aPosition.x - aPosition.z, aPosition.y + 0.5 * (aPosition.x + aPosition.z)) / 420.0 *
                 vec2(textureSize(_GrainTex, 0));
    vec3 facing = abs(normal);
    vec2 across = facing.y > max(facing.x, facing.z) ? position.xz : facing.x > facing.z ? position.zy : position.xy;
    patternUv = across / 100.0;
    gl_Position = ToClip(position);
}

@fragment
// The grain's texture repeats, and its sides are powers of two.
float Grain() { return texelFetch(_GrainTex, ivec2(floor(grainTexel)) & (textureSize(_GrainTex, 0) - 1), 0).b; }

void main() {
    vec4 pattern = texture(_PatternTex, patternUv);
    fragColor = vec4(mix(lit, pattern.rgb * patternLight, pattern.a) * (0.86 + 0.28 * Grain()),
                     alpha);
}
