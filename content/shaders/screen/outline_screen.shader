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
@include common/screen_pass.glsl
const float Softness = 0.15;

float Within(float radius, float distanceFromCenter) {
    return 1.0 - smoothstep(radius - Softness, radius, distanceFromCenter);
}

void main() {
    float away = length((uv - _CircleCenter.xy) * uScreenSize / uScreenSize.y);
    float glow = max(texture(_BlurTex, uv).a - texture(_MainTex, uv).a, 0.0) * _OutlineStrength;
    vec4 color = mix(_OutlineCol1, _OutlineCol2, Within(_ColorRadius, away));
    fragColor = vec4(color.rgb * color.a * glow * Within(_FadeInRadius, away) * (1.0 - Within(_FadeOutRadius, away)), 0.0);
}
