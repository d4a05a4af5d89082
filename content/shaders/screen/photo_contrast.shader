@shader Hidden/PhotoContrast
@property texture _MainTex = white
@property float _Strength = 0.45
@depth Always off
@cull off
varying vec2 uv;
// The same over the whole picture, so handed on from the corners rather than read at every pixel.
flat varying float strength;
@vertex
void main() {
    uv = aUv0.xy;
    strength = _Strength;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    fragColor = vec4(mix(color, smoothstep(0.0, 1.0, color), strength), 1.0);
}
