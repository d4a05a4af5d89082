// The light that molten ground gives off, for the layer from which the grading learns where to lift the night.
// It reads the same corner weights as the ground, and lights where the lava's is high.
@shader Tarvish/World/LavaGlow
@queue 3000
@property color _Color = 1 0.62 0.36 1
@property float _LavaSlot = 0
@blend One One
@depth Always off
@cull off
varying vec4 weights;
varying vec2 moreWeights;

@vertex
void main() {
    weights = aColor;
    moreWeights = aUv1.xy;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    float molten = dot(weights, vec4(equal(vec4(1.0, 2.0, 3.0, 4.0), vec4(_LavaSlot))))
                 + dot(moreWeights, vec2(equal(vec2(5.0, 6.0), vec2(_LavaSlot))));
    float flicker = 0.92 + 0.08 * sin(uTime * 2.3) * sin(uTime * 0.9);
    fragColor = vec4(_Color.rgb * _Color.a * smoothstep(0.15, 0.6, molten) * flicker, 0.0);
}
