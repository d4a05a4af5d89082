// The depth of the ground and of what is painted on it: as deep as can be short of the far plane. Drawn after the solid
// things with a depth test, the ground then stays off every pixel that one of them covers, and off no other, however
// deep the thing stands: a wading figure sinks below the ground, and a sprite reaches below its foot.
#ifdef VERTEX_STAGE
const float BehindEverything = 0.99999;

vec4 OnGround(vec4 clip) { return vec4(clip.xy, clip.w * BehindEverything, clip.w); }
#endif
