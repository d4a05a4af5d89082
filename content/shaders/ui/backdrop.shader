// For the backmost picture of a screen, such as the title's film: it fades in from black instead of over what lies
// behind, so it is drawn without blending and nothing behind it is read.
@shader Tarvish/Tessel/Backdrop
@queue 3000
@property texture _MainTex = white
@depth Always off
@cull off
varying vec2 uv;
varying vec4 tint;

@vertex
void main() {
    uv = aUv0.xy;
    tint = aColor;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    fragColor = vec4(texture(_MainTex, uv).rgb * tint.rgb * tint.a, 1.0);
}
