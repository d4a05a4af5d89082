// What the shaders of widgets share. The vertex stage calls PlaceWidget; `uv` and `tint` then reach the fragments.
@depth Always off
@cull off
@include ui/clip.glsl
varying vec2 uv;
varying vec4 tint;

#ifdef FRAGMENT_STAGE
// Leans towards the larger mipmap, which keeps edges sharp between whole scales.
const float SharpnessBias = -0.6;
#else
void PlaceWidget() {
    uv = aUv0.xy;
    tint = aColor;
    PassPanelPosition(aPosition.xy);
    gl_Position = ToClip(WorldPosition());
}
#endif
