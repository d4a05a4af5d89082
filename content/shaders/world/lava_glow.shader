// The light that molten ground gives off, for the layer from which the grading learns where to lift the night.
// It reads the same corner weights as the ground, and lights where the lava's is high.
@shader Tarvish/World/LavaGlow
@queue 3000
@property color _Color = 1 0.62 0.36 1
@property float _LavaSlot = 0
@blend One One
@depth Always off
@cull off
// The lava's weight changes straight across a face, so it is worked out at the corners; the glow is the same over the
// whole ground: a material's value read at every pixel costs far more.
varying float molten;
flat varying vec3 glow;

@vertex
void main() {
    molten = dot(aColor, vec4(equal(vec4(1.0, 2.0, 3.0, 4.0), vec4(_LavaSlot))))
           + dot(aUv1.xy, vec2(equal(vec2(5.0, 6.0), vec2(_LavaSlot))));
    float flicker = 0.92 + 0.08 * sin(uTime * 2.3) * sin(uTime * 0.9);
    glow = _Color.rgb * _Color.a * flicker;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() { fragColor = vec4(glow * smoothstep(0.15, 0.6, molten), 0.0); }
