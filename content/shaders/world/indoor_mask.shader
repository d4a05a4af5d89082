// The inside of a building while the player is in it: a shade that deepens from the ceiling down to the floor, so the
// room reads as a room under the high camera. The colour's alpha is the shade at the floor.
@shader Tarvish/World/IndoorMask
@queue 3000
@property color _Color = 0.16 0.1 0.06 0.42
@blend SrcAlpha OneMinusSrcAlpha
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
    float shade = 1.0 - height;
    fragColor = vec4(roomColor.rgb, roomColor.a * shade * shade);
}
