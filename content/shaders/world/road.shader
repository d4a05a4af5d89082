// Roads, as deep as the ground they lie on. The first UV reads the shape from the mask; the second is the corner of the
// road kind in the texture.
@shader Tarvish/World/Road
@queue 2460
@property texture _MainTex = white
@property texture _MaskTex = white
@blend SrcAlpha OneMinusSrcAlpha Zero One
@depth LessEqual off
@cull off
@include world/on_ground.glsl
varying vec4 uvs;
varying vec2 paving;
varying float opacity;
const float PavingSize = 400.0;
const float KindSize = 0.5;
const float KindGutter = 0.002;

@vertex
void main() {
    uvs = vec4(aUv0.xy, aUv1.xy);
    paving = aPosition.xz / PavingSize;
    opacity = aColor.a;
    gl_Position = OnGround(ToClip(WorldPosition()));
}

@fragment
void main() {
    vec4 surface = texture(_MainTex, uvs.zw + KindGutter + fract(paving) * (KindSize - 2.0 * KindGutter));
    float cover = texture(_MaskTex, uvs.xy).r * 1.5 + surface.a - 1.0;
    fragColor = vec4(surface.rgb * mix(0.8, 1.0, smoothstep(0.1, 0.5, cover)), smoothstep(0.0, 0.16, cover) * opacity);
}
