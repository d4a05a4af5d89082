// The light of a room, which its owner may choose: it colours the inside of a building by multiplying, strongest
// near the floor. White leaves the room as it is.
@shader Tarvish/World/IndoorTint
@queue 3001
@property color _Color = 1 0.86 0.66 1
@blend DstColor Zero
@depth LessEqual off
@cull front
varying float height;
// The same over the whole room, so handed on from the corners rather than read at every pixel.
flat varying vec4 roomColor;

@vertex
void main() {
    roomColor = _Color;
    height = clamp(aPosition.y + 0.5, 0.0, 1.0);
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    float strength = 0.45 * roomColor.a * (0.4 + 0.6 * (1.0 - height));
    fragColor = vec4(mix(vec3(1.0), roomColor.rgb, strength), 1.0);
}
