// The ground is drawn after the solid things, only where none stands, and writes no depth: wading figures sink below
// it, and sprites reach below their foot.
@shader Tarvish/World/Ground
@queue 2450
@property texture _MaskTex = gray
@property texture _TileTex1 = gray
@property texture _TileTex2 = gray
@property texture _TileTex3 = gray
@property texture _TileTex4 = gray
@property texture _TileTex5 = gray
@property texture _TileTex6 = gray
@property float _LavaSlot = 0
@keywords TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 LAVA_ON
@depth LessEqual off
@include world/ground.glsl

@vertex
void main() { PassGroundToFragment(); }

@fragment
void main() { fragColor = vec4(GroundColor(), 1.0); }
