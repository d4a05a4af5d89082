// Dims the world away from the player while they are inside a building.
@shader Hidden/IndoorEffect
@property texture _MainTex = white
@property float _IndoorEffect = 0
uniform vec4 _CameraTarget;
@include common/screen_pass.glsl
void main() {
    vec2 fromPlayer = (uv - _CameraTarget.xy) * uScreenSize / min(uScreenSize.x, uScreenSize.y);
    float outside = smoothstep(0.35, 0.9, length(fromPlayer)) * _IndoorEffect;
    fragColor = vec4(texture(_MainTex, uv).rgb * mix(vec3(1.0), vec3(0.45, 0.42, 0.42), outside), 1.0);
}
