// A band of light that sweeps across a model.
@shader Tarvish/Custom/Blink
@queue 3000
@property color _Color = 1 1 1 1
@property texture _MainTex = white
@property vector _ScrollUV = 0 1
@property float _ScrollOffset = 0
@property float _Intensity = 1
@blend SrcAlpha One Zero One
@depth LessEqual off
@offset -1 -1
varying float along;
// The same over the whole model, so handed on from the corners rather than read at every pixel.
flat varying vec4 bandColor;
@vertex
const float BandLength = 200.0;

void main() {
    vec3 world = WorldPosition();
    along = dot(vec2(dot(world, uCameraRight), dot(world, uCameraUp)), _ScrollUV.xy) / BandLength - _ScrollOffset;
    bandColor = _Color * vec4(1.0, 1.0, 1.0, _Intensity);
    gl_Position = ToClip(world);
}
@fragment
void main() {
    fragColor = texture(_MainTex, vec2(0.5, fract(along))) * bandColor;
}
