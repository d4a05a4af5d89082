// A model laid on the ground along the sunlight. The stencil lets overlapping faces darken the ground only once.
// Laid flat, the faces turned to the sun already cover all that a closed model shades, so those turned away are culled.
@shader Tarvish/World/PropShadow
@queue 2800
@property color _ShadowColor = 0.05 0.11 0.2 0.34
@blend SrcAlpha OneMinusSrcAlpha
@depth LessEqual off
@cull back
@stencil 128 NotEqual Replace
@include world/sun.glsl

// The same over the whole shadow, so handed on from the corners rather than read at every pixel.
flat varying vec4 shadowColor;

@vertex
void main() {
    shadowColor = _ShadowColor;
    gl_Position = ToClip(CastOnGround(WorldPosition()));
}

@fragment
void main() { fragColor = shadowColor; }
