// Landmarks and the models of natural objects: flat-shaded vertex colours in the sprites' light.
@shader Tarvish/World/Prop
@property color _Color = 1 1 1 1
@property float _BlendMode = 0
@property float _SrcBlend = 1
@property float _DstBlend = 0
@property float _SrcAlphaBlend = 1
@property float _DstAlphaBlend = 0
@property float _ZWrite = 1
@property texture _GrainTex = gray
// How wet it is, up to the most that it can be wet: what stands out in the rain allows some, what is under a roof none.
@property float _Wetness = 0
@property float _MaxWetness = 0
@alpha _Color
@blend [_SrcBlend] [_DstBlend] [_SrcAlphaBlend] [_DstAlphaBlend]
@depth LessEqual [_ZWrite]
@include world/sun.glsl
// A face's light and colours are the same at each of its corners, since the models are flat-shaded (each face has
// corners of its own), so they are handed on flat: only the darkening towards the ground changes across a face. The
// rasteriser then works out one value at each pixel where it worked out three.
flat varying vec3 color;
// What wetness adds, which the darkening leaves alone.
flat varying vec3 sheen;
varying float lowShade;
// Where the grain lies under each corner, in its texels. It is read unfiltered at each pixel: one fetch in place of four
// and their blend, which the software rasteriser pays at every pixel of every prop; a texel covers about a pixel at the
// game's zoom, so the grain looks as it did.
varying vec2 grainTexel;
// The same over the whole model, so handed on from the corners rather than read at every pixel.
flat varying float alpha;

@vertex
void main() {
    vec3 position = WorldPosition();
    // Leaning the sun towards the viewer keeps the faces that the camera sees out of deep shade.
    float sun = dot(WorldNormal(), normalize(ToSun - 0.3 * uCameraForward));
    vec3 light = mix(vec3(0.6, 0.65, 0.78), vec3(1.2, 1.14, 1.0), smoothstep(-0.2, 0.9, sun));
    color = aColor.rgb * _Color.rgb * light;
    lowShade = mix(0.84, 1.0, smoothstep(0.0, 120.0, position.y));
    sheen = vec3(0.0);
    // Wet, a surface darkens and its faces that look up take the sky's sheen. A test of the value, at each corner:
    // a dry prop draws with the same program.
    if (_Wetness > 0.0) {
        float skyward = smoothstep(0.2, 0.95, normalize(WorldNormal()).y);
        color *= 1.0 - 0.3 * _Wetness;
        sheen = vec3(0.3, 0.36, 0.44) * (0.55 * skyward * _Wetness);
    }
    alpha = _Color.a;
    grainTexel = vec2(aPosition.x - aPosition.z, aPosition.y + 0.5 * (aPosition.x + aPosition.z)) / 420.0 *
                 vec2(textureSize(_GrainTex, 0));
    gl_Position = ToClip(position);
}

@fragment
// The grain's texture repeats, and its sides are powers of two.
float Grain() { return texelFetch(_GrainTex, ivec2(floor(grainTexel)) & (textureSize(_GrainTex, 0) - 1), 0).b; }

void main() { fragColor = vec4((color * lowShade + sheen) * (0.86 + 0.28 * Grain()), alpha); }
