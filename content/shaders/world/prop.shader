// Landmarks and the models of natural objects: flat-shaded vertex colours in the light that the sprites were painted in.
@shader Tarvish/World/Prop
@property color _Color = 1 1 1 1
@property texture _GrainTex = gray
@include world/sun.glsl
varying vec3 color;
varying vec2 grainUv;

@vertex
void main() {
    vec3 position = WorldPosition();
    vec3 light = mix(vec3(0.52, 0.57, 0.7), vec3(1.1, 1.05, 0.94), smoothstep(-0.25, 0.95, dot(WorldNormal(), ToSun)));
    color = aColor.rgb * _Color.rgb * light * mix(0.84, 1.0, smoothstep(0.0, 120.0, position.y));
    grainUv = vec2(aPosition.x - aPosition.z, aPosition.y + 0.5 * (aPosition.x + aPosition.z)) / 420.0;
    gl_Position = ToClip(position);
}

@fragment
void main() { fragColor = vec4(color * (0.86 + 0.28 * texture(_GrainTex, grainUv).b), 1.0); }
