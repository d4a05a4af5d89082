// Draws any object as a white silhouette.
@shader Hidden/OutlineColorize
@property texture _MainTex = white
@depth Always off
@cull off
varying vec2 uv;
@vertex
void main() {
    uv = aUv0.xy;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    if (texture(_MainTex, uv).a < 0.5)
        discard;
    fragColor = vec4(1.0);
}
