@shader Hidden/PhotoContrast
@property texture _MainTex = white
@property float _Strength = 0.45
@include common/screen_pass.glsl
void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    fragColor = vec4(mix(color, smoothstep(0.0, 1.0, color), _Strength), 1.0);
}
