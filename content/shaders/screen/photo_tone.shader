@shader Hidden/PhotoTone
@property texture _MainTex = white
uniform mat4 _ToneMatrix;
@include common/screen_pass.glsl
void main() {
    fragColor = vec4((_ToneMatrix * texture(_MainTex, uv)).rgb, 1.0);
}
