// Lays a picture drawn apart, its colour weighted by its alpha, over the screen, as its draws would have blended there.
@shader Hidden/LayerOver
@property texture _MainTex = clear
@blend One OneMinusSrcAlpha Zero One
@include common/screen_pass.glsl
void main() {
    fragColor = texture(_MainTex, uv);
}
