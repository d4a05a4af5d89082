// A portrait that comes over the radio, as from a worn tape: scan lines, colours that slip apart a little, a bright
// band rolling down, and now and then a line that tears sideways. The atlas keeps straight alpha, as every widget
// draws it: the portrait's own outline cuts the picture, and nothing shows past it.
@shader Tarvish/Tessel/Vhs
@queue 3000
@property texture _MainTex = white
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@include ui/widget.glsl
// The tape's clock, the same over the whole portrait: handed on from the corners, since a value read at every pixel
// costs far more. x counts the tears' moments, y and z are the phases of the slip and of the rolling band.
flat varying vec3 tape;
@vertex
void main() {
    PlaceWidget();
    tape = vec3(floor(uTime * 6.0), uTime * 1.7, uTime * 2.5);
}
@fragment
const float LinePixels = 3.0;
const float Slip = 0.0012;

float Noise(float a, float b) {
    return fract(sin(a * 12.9898 + b * 78.233) * 43758.5453);
}

void main() {
    float line = floor(gl_FragCoord.y / LinePixels);
    float tear = step(0.97, Noise(line, tape.x));
    vec2 shift = vec2(tear * Slip * 3.0 + sin(tape.y + line * 0.3) * Slip * 0.3, 0.0);
    vec4 picture = texture(_MainTex, uv + shift, SharpnessBias);
    float red = texture(_MainTex, uv + shift + vec2(Slip, 0.0), SharpnessBias).r;
    float blue = texture(_MainTex, uv + shift - vec2(Slip, 0.0), SharpnessBias).b;
    vec3 color = vec3(red, picture.g, blue);
    float grey = dot(color, vec3(0.3, 0.59, 0.11));
    float scan = mod(line, 2.0) < 1.0 ? 1.0 : 0.78;
    float band = 1.0 + 0.15 * smoothstep(0.92, 1.0, sin(gl_FragCoord.y * 0.015 - tape.z));
    color = mix(color, vec3(grey), 0.3) * vec3(0.86, 1.0, 0.92) * scan * band;
    fragColor = vec4(color, picture.a) * tint * ClipAlpha();
}
