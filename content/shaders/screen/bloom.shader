// Bloom: the bright part of a picture, blurred elsewhere and added back. The picture is kept in eight bits, so
// brightness is read on a scale where white is 2, and a threshold of 1.3 keeps what is brighter than 65 %.
// Passes: the bright part, then adding a blurred one back by _Intensity.
@shader Hidden/Bloom
@property texture _MainTex = white
@property float _Threshold = 1.3
@property float _Intensity = 2

@pass
@include common/screen_pass.glsl
void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    float brightness = 2.0 * max(color.r, max(color.g, color.b));
    float kept = max(brightness - _Threshold, 0.0) / max(brightness, 1e-4);
    fragColor = vec4(color * kept, 1.0);
}

@pass
@blend One One
@include common/screen_pass.glsl
void main() {
    fragColor = vec4(texture(_MainTex, uv).rgb * _Intensity * 0.75, 1.0);
}
