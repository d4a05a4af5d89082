// A structure that is still being placed: one colour over the whole model, the colour of where it would stand, in the
// props' light. Its own colours only lighten or darken it a little, so that its roof and walls stay apart.
@shader Tarvish/World/Preview
@property color _Color = 1 1 1 1
@include world/sun.glsl
flat varying vec3 color;

@vertex
void main() {
    float sun = dot(WorldNormal(), normalize(ToSun - 0.3 * uCameraForward));
    vec3 light = mix(vec3(0.62, 0.66, 0.76), vec3(1.15, 1.12, 1.05), smoothstep(-0.2, 0.9, sun));
    float own = dot(aColor.rgb, vec3(0.3, 0.59, 0.11));
    color = _Color.rgb * light * mix(own, 1.0, 0.65);
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() { fragColor = vec4(color, 1.0); }
