// A flickering pool of lamplight, for the layer from which the grading learns where to lift the night. Drawn over the
// world's depth, what stands before the pool hides it.
@shader Tarvish/World/LightMask
@queue 3000
@property color _Color = 1 0.74 0.4 1
@blend One One
@depth LessEqual off
@cull off
varying vec2 fromCentre;
varying vec3 light;

@vertex
void main() {
    fromCentre = aUv0.xy * 2.0 - 1.0;
    light = _Color.rgb * _Color.a * (0.96 + 0.04 * sin(uTime * 9.0) * sin(uTime * 3.7));
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    float reach = max(1.0 - dot(fromCentre, fromCentre), 0.0);
    fragColor = vec4(light * reach * reach, 0.0);
}
