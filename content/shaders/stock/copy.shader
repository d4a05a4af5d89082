@shader Hidden/Copy
@property texture _MainTex = white
@include common/screen_pass.glsl
void main() {
    fragColor = texture(_MainTex, uv);
}
