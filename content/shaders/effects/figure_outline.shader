// The rim of the local player's figure; and, where something stands between the camera and the figure, a see-through
// likeness of it drawn over what hides it, so that a player behind a house is still seen. Any other figure's outline is
// the rim alone: a target's likeness would be drawn over the player who stands before it.
@shader Tarvish/Custom/FigureOutline
@pass
@include common/outline_rim.glsl

@pass
@blend SrcAlpha OneMinusSrcAlpha Zero One
@depth Greater off
@cull back
flat varying vec4 likenessColor;
@vertex
// Drawn nearer the camera by more than a figure's arm stands before its body, so that only what stands in front of
// the whole figure, and not the figure itself, lets it through.
const float PullForward = 45.0;
// Faint enough that what hides the figure still reads as standing before it.
const float Strength = 0.45;

void main() {
    likenessColor = vec4(_OutlineColor.rgb, _OutlineColor.a * Strength);
    vec3 world = WorldPosition();
    gl_Position = ToClip(world - normalize(world - uCameraPosition) * PullForward);
}
@fragment
void main() {
    fragColor = likenessColor;
}
