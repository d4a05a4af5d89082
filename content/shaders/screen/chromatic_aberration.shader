// Parts red from blue toward the corners, as a cheap lens does.
@shader Hidden/ChromaticAberration
@property texture _MainTex = white
@property float _Intensity = 0.012
@include common/screen_pass.glsl
void main() {
    vec2 fromCenter = uv - 0.5;
    vec2 fringe = fromCenter * dot(fromCenter, fromCenter) * _Intensity;
    fragColor = vec4(texture(_MainTex, uv - fringe).r, texture(_MainTex, uv).g, texture(_MainTex, uv + fringe).b, 1.0);
}
