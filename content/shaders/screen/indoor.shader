// Dims the world away from the player while they are inside a building.
@shader Hidden/IndoorEffect
@property texture _MainTex = white
@property float _IndoorEffect = 0
uniform vec4 _CameraTarget;
@depth Always off
@cull off
varying vec2 uv;
// From the player, in the screen's short side: straight across the screen, so worked out at its corners.
varying vec2 fromPlayer;
// Handed on as it is: a uniform read at every pixel costs far more than a flat value.
flat varying float strength;
@vertex
void main() {
    uv = aUv0.xy;
    fromPlayer = (uv - _CameraTarget.xy) * uScreenSize / min(uScreenSize.x, uScreenSize.y);
    strength = _IndoorEffect;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    float outside = smoothstep(0.35, 0.9, length(fromPlayer)) * strength;
    fragColor = vec4(texture(_MainTex, uv).rgb * mix(vec3(1.0), vec3(0.45, 0.42, 0.42), outside), 1.0);
}
