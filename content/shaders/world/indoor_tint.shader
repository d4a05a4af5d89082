// The light of a room, which its owner may choose: it colours the inside of a building by multiplying, strongest
// near the floor (0.45 of the colour's alpha there, 0.18 under the ceiling). White leaves the room as it is.
@shader Tarvish/World/IndoorTint
@queue 3001
@blend DstColor Zero
@property color _Color = 1 0.86 0.66 1
@property vector _Shape = 0.18 0.27 0 1
@include world/indoor_shade.glsl
