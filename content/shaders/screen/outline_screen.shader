// Adds a glow where the blurred silhouettes reach beyond the sharp ones, within a ring that spreads from a point.
@shader Hidden/OutlineScreen
@property texture _MainTex = black
@property texture _BlurTex = black
@property color _OutlineCol1 = 1 1 1 1
@property color _OutlineCol2 = 1 0.8 0.3 1
@property float _OutlineStrength = 3
@property vector _CircleCenter = 0.5 0.5
@property float _FadeInRadius = 0
@property float _ColorRadius = 0
@property float _FadeOutRadius = 0
@blend One One Zero One
@depth Always off
@cull off
const float Softness = 0.15;
varying vec2 uv;
// From the ring's middle, in screen heights: straight across the screen, so worked out at its corners.
varying vec2 fromCenter;
// The rest is the same over the screen, and handed on from the corners: a uniform read at every pixel costs far more.
flat varying vec4 innerColor, outerColor;
// The fade-in, colour and fade-out radii, and the strength.
flat varying vec4 ring;

@vertex
void main() {
    uv = aUv0.xy;
    fromCenter = (uv - _CircleCenter.xy) * uScreenSize / uScreenSize.y;
    innerColor = _OutlineCol2;
    outerColor = _OutlineCol1;
    ring = vec4(_FadeInRadius, _ColorRadius, _FadeOutRadius, _OutlineStrength);
    gl_Position = ToClip(WorldPosition());
}

@fragment
float Within(float radius, float distanceFromCenter) {
    return 1.0 - smoothstep(radius - Softness, radius, distanceFromCenter);
}

void main() {
    float away = length(fromCenter);
    float glow = max(texture(_BlurTex, uv).a - texture(_MainTex, uv).a, 0.0) * ring.w;
    vec4 color = mix(outerColor, innerColor, Within(ring.y, away));
    fragColor = vec4(color.rgb * color.a * glow * Within(ring.x, away) * (1.0 - Within(ring.z, away)), 0.0);
}
