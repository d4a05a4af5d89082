// Passes: a copy for down-sampling, a vertical blur, a horizontal blur. _Parameter.x is the spread in texels.
@shader Hidden/FastBlur
@property texture _MainTex = white
@property vector _Parameter = 1 -1
@include common/blur.glsl

@pass
@include common/screen_pass.glsl
void main() {
    fragColor = texture(_MainTex, uv);
}

@pass
@include common/screen_pass.glsl
void main() {
    fragColor = Blur(_MainTex, uv, vec2(0.0, _Parameter.x));
}

@pass
@include common/screen_pass.glsl
void main() {
    fragColor = Blur(_MainTex, uv, vec2(_Parameter.x, 0.0));
}
