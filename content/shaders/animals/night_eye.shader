@shader Tarvish/Animal/NightEye
// Eyes that catch the light in the dark. Red well above blue is what the night's grading keeps bright as glowing by
// itself, as it keeps lamps.
@property color _Color = 1 0.8 0.12 1
@property texture _MainTex = white
flat varying vec3 glow;
@vertex
void main() {
    glow = _Color.rgb;
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() { fragColor = vec4(glow, 1.0); }
