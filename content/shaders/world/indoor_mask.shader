// The inside of a building while the player is in it: a shade that deepens from the ceiling down to the floor, so the
// room reads as a room under the high camera. The colour's alpha is the shade at the floor, which falls off by the
// square of the depth.
@shader Tarvish/World/IndoorMask
@queue 3000
@blend SrcAlpha OneMinusSrcAlpha
@property color _Color = 0.16 0.1 0.06 0.42
@property vector _Shape = 0 0 1 0
@include world/indoor_shade.glsl
