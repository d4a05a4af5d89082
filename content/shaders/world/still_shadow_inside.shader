// The still props' shadows where a square's picture is wholly in shadow, a pixel's texels and those beside them: drawn
// as "Tarvish/World/StillShadow" would draw them there, in the shadow's colour alone, without reading the picture.
@shader Tarvish/World/StillShadowInside
@queue 2811
@property color _ShadowColor = 0.05 0.11 0.2 0.34
@blend SrcAlpha OneMinusSrcAlpha
@depth LessEqual off
@cull off
@stencil 128 NotEqual Keep
// The same over the whole shadow, so handed on from the corners rather than read at every pixel.
flat varying vec4 shadowColor;

@vertex
void main() {
    shadowColor = _ShadowColor;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() { fragColor = shadowColor; }
