// Copies the world's picture to the screen with a picture drawn apart laid over it (the interface), in one pass.
@shader Hidden/CopyUnderLayer
@property texture _MainTex = white
@property texture _LayerTex = clear
@include common/screen_pass.glsl
void main() {
    vec4 laid = texture(_LayerTex, uv);
    fragColor = vec4(texture(_MainTex, uv).rgb * (1.0 - laid.a) + laid.rgb, 1.0);
}
