// The back faces of a model, swollen along their normals, so that a rim shows around it; and, where something stands
// between the camera and the model, a see-through likeness of it drawn over what hides it.
@shader Tarvish/Custom/Outline
@queue 2900
@property color _OutlineColor = 1 0.85 0.36 1
@property float _Outline = 2.5

@pass
@blend SrcAlpha OneMinusSrcAlpha Zero One
@depth LessEqual off
@cull front
// The same over the whole rim, so handed on from the corners rather than read at every pixel.
flat varying vec4 rimColor;
@vertex
// Pushed away from the camera, or the rim of an arm would be drawn across the body.
const float Setback = 25.0;

void main() {
    rimColor = _OutlineColor;
    vec3 swollen = WorldPosition() + WorldNormal() * _Outline;
    gl_Position = ToClip(swollen + normalize(swollen - uCameraPosition) * Setback);
}
@fragment
void main() {
    fragColor = rimColor;
}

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
