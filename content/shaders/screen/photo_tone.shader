@shader Hidden/PhotoTone
@property texture _MainTex = white
uniform mat4 _ToneMatrix;
@depth Always off
@cull off
varying vec2 uv;
// The same over the whole picture, so handed on from the corners rather than read at every pixel.
flat varying mat4 tone;
@vertex
void main() {
    uv = aUv0.xy;
    tone = _ToneMatrix;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    fragColor = vec4((tone * texture(_MainTex, uv)).rgb, 1.0);
}
