// A fixed sun and sky, lit at the vertices: what a model is drawn with unless it names a material.
@shader Tarvish/Lit
@property color _Color = 1 1 1 1
@property texture _MainTex = white
@property float _BlendMode = 0
@property float _SrcBlend = 1
@property float _DstBlend = 0
@property float _SrcAlphaBlend = 1
@property float _DstAlphaBlend = 0
@property float _ZWrite = 1
@blend [_SrcBlend] [_DstBlend] [_SrcAlphaBlend] [_DstAlphaBlend]
@depth LessEqual [_ZWrite]
@batching on
varying vec2 uv;
varying vec4 shade;
@vertex
const vec3 TowardSun = vec3(-0.53, 0.80, -0.27);
const vec3 SunColor = vec3(0.55, 0.50, 0.42);
const vec3 SkyColor = vec3(0.60, 0.62, 0.68);
const vec3 GroundColor = vec3(0.42, 0.38, 0.36);

void main() {
    vec3 normal = WorldNormal();
    vec3 light = mix(GroundColor, SkyColor, normal.y * 0.5 + 0.5) + SunColor * max(dot(normal, TowardSun), 0.0);
    shade = aColor * _Color * vec4(light, 1.0);
    uv = TransformUv(aUv0.xy, _MainTexTransform);
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    fragColor = texture(_MainTex, uv) * shade;
}
