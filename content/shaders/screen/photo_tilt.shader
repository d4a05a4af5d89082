// Blurs the top and the bottom of a photo so that the scene looks like a miniature. One pass for each direction.
@shader Hidden/PhotoTilt
@property texture _MainTex = white
@property float _BlurAmount = 2
@include common/blur.glsl
float Spread(vec2 at) {
    return _BlurAmount * smoothstep(0.12, 0.5, abs(at.y - 0.5));
}

@pass
@include common/screen_pass.glsl
void main() {
    fragColor = Blur(_MainTex, uv, vec2(Spread(uv), 0.0));
}

@pass
@include common/screen_pass.glsl
void main() {
    fragColor = Blur(_MainTex, uv, vec2(0.0, Spread(uv)));
}
