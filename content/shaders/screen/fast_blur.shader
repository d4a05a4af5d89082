// Passes: a copy for down-sampling, and a blur along _Direction, drawn once upright and once across, so that both
// ways share one program. _Parameter.x is the spread in texels.
@shader Hidden/FastBlur
@property texture _MainTex = white
@property vector _Parameter = 1 -1
@property vector _Direction = 0 1
@include common/blur.glsl

@pass
@include common/screen_pass.glsl
void main() {
    fragColor = texture(_MainTex, uv);
}

@pass
@include common/screen_pass.glsl
void main() {
    fragColor = Blur(_MainTex, uv, _Direction.xy * _Parameter.x);
}
