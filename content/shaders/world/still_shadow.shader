// The shadows of the still props about a place, laid on the ground once as a picture of where they fall: each pixel
// is drawn once, however many faces cast onto it. Drawn after the props' and the figures' own shadows, it darkens no
// pixel that they have darkened, and leaves the stencil as they left it; the squares' pictures do not overlap.
@shader Tarvish/World/StillShadow
@queue 2811
@property color _ShadowColor = 0.05 0.11 0.2 0.34
@property texture _MainTex = clear
@blend SrcAlpha OneMinusSrcAlpha
@depth LessEqual off
@cull off
@stencil 128 NotEqual Keep
varying vec2 uv;
// The same over the whole shadow, so handed on from the corners rather than read at every pixel.
flat varying vec4 shadowColor;

@vertex
void main() {
    uv = aUv0.xy;
    shadowColor = _ShadowColor;
    gl_Position = ToClip(WorldPosition());
}

@fragment
// Halfway between a texel in shadow and one out of it lies the edge of the faces that cast it; the edge is softened
// over half a texel, a pixel or two at the game's zoom.
void main() { fragColor = vec4(shadowColor.rgb, shadowColor.a * smoothstep(0.25, 0.75, texture(_MainTex, uv).a)); }
