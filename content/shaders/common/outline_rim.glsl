// The back faces of a model, swollen along their normals, so that a rim shows around it.
@property color _OutlineColor = 1 0.85 0.36 1
@property float _Outline = 2.5
@queue 2900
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
