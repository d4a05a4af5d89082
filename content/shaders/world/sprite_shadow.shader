// A sprite laid on the ground along the sunlight.
@shader Tarvish/World/SpriteShadow
@queue 2800
@property texture _MainTex = white
@property color _ShadowColor = 0 0 0 0.3
@blend One OneMinusSrcAlpha
@depth LessEqual off
@cull off
@stencil 1 [_SpriteStencilComp] Keep
@batching on
@include world/breeze.glsl
@include world/sun.glsl
varying vec2 uv;
// The same over a sprite, so not interpolated.
flat varying vec4 tint;

@vertex
void main() {
    uv = aUv0.xy;
    tint = vec4(_ShadowColor.rgb, 1.0) * _ShadowColor.a * aColor.a;
    gl_Position = ToClip(CastOnGround(SwayingPosition()));
}

@fragment
void main() { fragColor = tint * texture(_MainTex, uv).a; }
