// The glowing copy of a sprite, drawn over the graded picture.
@shader Tarvish/World/SpriteGlow
@queue 3100
@property texture _MainTex = white
@blend One One Zero One
@depth LessEqual off
@cull off
@batching on
varying vec2 uv;
// The same over a sprite, so not interpolated.
flat varying float level;

@vertex
void main() {
    uv = aUv0.xy;
    level = aColor.a;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() { fragColor = texture(_MainTex, uv) * level; }
