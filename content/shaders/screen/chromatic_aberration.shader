// Parts red from blue toward the corners, as a cheap lens does.
@shader Hidden/ChromaticAberration
@property texture _MainTex = white
@property float _Intensity = 0.012
@depth Always off
@cull off
varying vec2 uv;
// The same over the whole picture, so handed on from the corners rather than read at every pixel.
flat varying float intensity;
@vertex
void main() {
    uv = aUv0.xy;
    intensity = _Intensity;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    vec2 fromCenter = uv - 0.5;
    vec2 fringe = fromCenter * dot(fromCenter, fromCenter) * intensity;
    fragColor = vec4(texture(_MainTex, uv - fringe).r, texture(_MainTex, uv).g, texture(_MainTex, uv + fringe).b, 1.0);
}
