@shader Tarvish/Animal/NightEye
// Eyes that catch the light in the dark.
@property color _Color = 1 0.85 0.4 1
@property texture _MainTex = white
@vertex
void main() { gl_Position = ToClip(WorldPosition()); }
@fragment
void main() { fragColor = vec4(_Color.rgb, 1.0); }
